# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages (scripts/package), with the dependencies that dpkg-shlibdeps reads from
# each program's shared libraries:
# - lorvent-cli (component cli): the command line, the modules both programs load when first
#   needed (HTTP, containers, keyring), its manual page, copyright and changelog. It links no
#   Qt module that draws, so a server installs it without any GUI library. FFmpeg's libraries,
#   which only the container module links, are recommended, not required
#   (LorventPackageRecommends.cmake): without them a run reads no container.
# - lorvent (component window): the window and what data/ installs for the desktop. It
#   depends on lorvent-cli of the same version: the two are faces of one engine over the same
#   settings, and whoever has the window has the command line too. No file is in both: each
#   program carries the engine inside it.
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
set(CPACK_DEBIAN_CLI_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/LorventPackageRecommends.cmake")
set(CPACK_LORVENT_RECOMMENDING_MODULE "${LORVENT_MODULE_DIR}/lorvent-containers.so")
# The modules in the command line's package link libcurl and FFmpeg's libraries the ordinary
# way, so dpkg-shlibdeps names them at the versions whose functions they call. It cannot see an
# option that came later than every function: CURLOPT_PROTOCOLS_STR needs libcurl 7.85.
set(CPACK_LORVENT_SHLIBS_LOCAL "libcurl 4 libcurl4 (>= 7.85.0)")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL window cli)
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME lorvent)
set(CPACK_DEBIAN_CLI_PACKAGE_NAME lorvent-cli)
set(CPACK_DEBIAN_CLI_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_CLI_DESCRIPTION
  "Fetch subtitles for the movies on your disk, from the command line\nlorvent-cli fetches subtitle files for movie files and folders, unattended:\nfrom cron, a systemd timer or a media manager's custom script. It needs\nno display.")
set(CPACK_COMPONENT_WINDOW_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_COMPONENT_WINDOW_DEPENDS cli)
# Qt's own catalogues translate the standard buttons and dialogs; without them they stay English.
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
include(CPack)
