# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the packages' files are staged (CPACK_PRE_BUILD_SCRIPTS, set in
# LorventPackage.cmake). The command line's package depends on the libraries that its program
# and modules link, as dpkg-shlibdeps names them, except those that only the module
# CPACK_LORVENT_RECOMMENDING_MODULE links (FFmpeg's, for the container module): it recommends
# those, since the program runs without them and only reads no container then. A library that
# both kinds link stays a dependency (dpkg-shlibdeps keeps each name in the stronger field).
# CPACK_LORVENT_SHLIBS_LOCAL holds dependencies stricter than the libraries' own information.
function(lorvent_cli_dependencies)
  set(staged "${CPACK_TEMPORARY_DIRECTORY}/cli")
  set(recommending "${staged}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_LORVENT_RECOMMENDING_MODULE}")
  if(NOT EXISTS "${recommending}")
    message(FATAL_ERROR "The package lorvent-cli holds no ${CPACK_LORVENT_RECOMMENDING_MODULE}")
  endif()
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${staged}/*")
  set(linking)
  foreach(file IN LISTS files)
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46" AND NOT file STREQUAL recommending)
      list(APPEND linking "${file}")
    endif()
  endforeach()

  # dpkg-shlibdeps wants a source package around it, and reads the stricter dependencies there.
  set(work "${CPACK_TOPLEVEL_DIRECTORY}/cli-dependencies")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}/debian")
  file(WRITE "${work}/debian/control" "")
  file(WRITE "${work}/debian/shlibs.local" "${CPACK_LORVENT_SHLIBS_LOCAL}\n")
  execute_process(
    COMMAND dpkg-shlibdeps --ignore-missing-info -O -dDepends ${linking}
      -dRecommends "${recommending}"
    WORKING_DIRECTORY "${work}"
    OUTPUT_VARIABLE fields ERROR_VARIABLE errors RESULT_VARIABLE status)
  file(REMOVE_RECURSE "${work}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps failed for lorvent-cli: ${errors}")
  endif()
  foreach(field Depends Recommends)
    string(TOUPPER "${field}" upper)
    if(NOT fields MATCHES "shlibs:${field}=([^\n]*)")
      message(FATAL_ERROR "dpkg-shlibdeps named no ${field} for lorvent-cli: ${fields}")
    endif()
    set(CPACK_DEBIAN_CLI_PACKAGE_${upper} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endforeach()
endfunction()

lorvent_cli_dependencies()
