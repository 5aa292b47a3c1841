# What a Linux desktop and its shell find beside the programs, the menu entry
# and the icons (those are installed by app/): the manual pages, bash
# completion for orbelle-make and the AppStream metadata of the window program.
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
set(ORBELLE_MANUAL_PAGES)
foreach(page orbelle orbelle-make)
  set(source ${CMAKE_BINARY_DIR}/man/${page}.1)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page}.1.in ${source} @ONLY)
  orbelle_compress(${source})
  list(APPEND ORBELLE_MANUAL_PAGES ${source}.gz)
endforeach()
add_custom_target(orbelle_manual_pages ALL DEPENDS ${ORBELLE_MANUAL_PAGES})
install(FILES ${ORBELLE_MANUAL_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${PROJECT_SOURCE_DIR}/completion/orbelle-make
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

set(ORBELLE_METAINFO ${CMAKE_BINARY_DIR}/io.github.orbelle.Orbelle.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/resources/io.github.orbelle.Orbelle.metainfo.xml.in
               ${ORBELLE_METAINFO} @ONLY)
install(FILES ${ORBELLE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
