# Run by cpack for each package it makes: the libraries the program links against, as
# dpkg-shlibdeps names them, go before the package's own dependencies. Only the program is
# scanned; CPack's own scan would run `file` over each of the media files, which takes minutes
# on a busy machine and finds nothing there.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(scan "${CPACK_PACKAGE_DIRECTORY}/_shlibdeps")
  file(REMOVE_RECURSE "${scan}")
  # dpkg-shlibdeps reads the package's control file; an empty one is enough for a scan.
  file(MAKE_DIRECTORY "${scan}/debian")
  file(TOUCH "${scan}/debian/control")
  execute_process(COMMAND dpkg-shlibdeps -O "-e${CPACK_TULIMORA_PROGRAM}"
    WORKING_DIRECTORY "${scan}" OUTPUT_VARIABLE found ERROR_VARIABLE complaint RESULT_VARIABLE status)
  file(REMOVE_RECURSE "${scan}")
  if(NOT status EQUAL 0 OR NOT found MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps could not name the program's libraries: ${complaint}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
endif()
