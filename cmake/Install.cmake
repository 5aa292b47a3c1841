# What the programs' folders install with: each installs its own program,
# manual page and the files a Linux desktop or shell finds beside it, into
# the component named after its Debian package (cmake/Package.cmake).
#   orbelle_compress(FILE)             FILE.gz made at build time
#   orbelle_manual_page(PAGE PACKAGE)  man/PAGE.1.in, compressed and installed
# The manual pages made are listed in the global property
# ORBELLE_MANUAL_PAGES, for their check.
include(GNUInstallDirs)

include(${CMAKE_CURRENT_LIST_DIR}/Release.cmake)

# Compresses FILE into FILE.gz at build time, as Debian wants documents:
# with no name or time stored, so that a build gives the same bytes again.
find_program(GZIP gzip REQUIRED)
function(orbelle_compress file)
  add_custom_command(
    OUTPUT ${file}.gz
    COMMAND ${GZIP} -n -9 -k -f ${file}
    DEPENDS ${file}
    VERBATIM)
endfunction()

# Manual pages go in compressed; man reads both.
function(orbelle_manual_page page package)
  set(source ${CMAKE_BINARY_DIR}/man/${page}.1)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page}.1.in ${source} @ONLY)
  orbelle_compress(${source})
  add_custom_target(${page}_manual_page ALL DEPENDS ${source}.gz)
  install(FILES ${source}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${package})
  set_property(GLOBAL APPEND PROPERTY ORBELLE_MANUAL_PAGES ${source}.gz)
endfunction()
