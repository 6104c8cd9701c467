# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (scripts/package): the program and what data/ installs (with the
# copyright file and the changelog), with the dependencies that dpkg-shlibdeps reads from
# the program's shared libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lorvent)
set(CPACK_PACKAGE_VENDOR "Lorvent developers")
set(CPACK_PACKAGE_CONTACT "${LORVENT_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Fetch subtitles for the movies on your disk")
set(CPACK_PACKAGE_DESCRIPTION
  "Lorvent fetches subtitle files for the movies on your disk\nfrom SubDB and OpenSubtitles.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${LORVENT_WEB_ADDRESS}")
set(CPACK_STRIP_FILES ON)
# The first packaging of each release: version 2.0-1, whose changes are in the changelog
# data/debian/changelog.in (a version without the revision would mark a package of
# Debian's own, whose changelog goes by another name).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded when the first request is made, so dpkg-shlibdeps cannot see it: named here, at the
# version whose libcurl.so.4 has every function the program calls (curl_url_* and
# curl_multi_poll came in 7.66).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4 (>= 7.66.0)")
include(CPack)
