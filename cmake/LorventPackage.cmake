# The Debian package (scripts/package): the program and what data/ installs, with the
# dependencies that dpkg-shlibdeps reads from the program's shared libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lorvent)
set(CPACK_PACKAGE_VENDOR "Lorvent developers")
set(CPACK_PACKAGE_CONTACT "Lorvent developers <${LORVENT_WEB_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Fetch subtitles for the movies on your disk")
set(CPACK_PACKAGE_DESCRIPTION
  "Lorvent fetches subtitle files for the movies on your disk from SubDB and OpenSubtitles.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${LORVENT_WEB_ADDRESS}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
