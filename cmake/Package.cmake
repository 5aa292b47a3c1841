# The Debian packages: "cpack -G DEB" in the build folder makes one package
# for each install component, orbelle-make_<version>_<arch>.deb and, when
# the window is built, orbelle_<version>_<arch>.deb. Each installs into /usr
# what "cmake --install --component NAME" does, plus the copyright file and
# changelog that Debian asks of every package. Comes after the programs'
# folders, whose install rules fill the components, and uses the release
# details and compression of cmake/Install.cmake.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_INSTALL_PREFIX /usr)
# Installs with the real prefix under a staging root, so that the menu entry
# names /usr/bin/orbelle and not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)

# One package a component, each named as its component. The command line
# program is a package of its own, so that site and e-mail builds get it
# without Qt, fonts or X.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL orbelle-make)
if(ORBELLE_QT_WINDOW)
  list(APPEND CPACK_COMPONENTS_ALL orbelle)
endif()
set(CPACK_DEBIAN_ORBELLE-MAKE_PACKAGE_NAME orbelle-make)
set(CPACK_DEBIAN_ORBELLE_PACKAGE_NAME orbelle)
# Both are built from the one source, which the changelog names.
set(CPACK_DEBIAN_PACKAGE_SOURCE orbelle)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORBELLE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_ORBELLE-MAKE_DESCRIPTION
    "rounded-corner images for HTML tables, from the command line
orbelle-make writes the eight images that give an HTML table rounded
corners, four corners and four sides, in the colours you pick, and a
ready-made page that lays them out round a table cell, or a snippet for
HTML e-mail. It needs no display, so that site and e-mail builds can run it.")
set(CPACK_DEBIAN_ORBELLE_DESCRIPTION
    "rounded-corner images for HTML tables, in a window
Orbelle makes the eight images that give an HTML table rounded corners,
four corners and four sides, in the colours you pick, and a ready-made page
that lays them out round a table cell. Its window shows the images in a live
preview; the command orbelle-make, installed with it, writes the same files
with no display.")

# Libraries come from the binaries through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libpng is opened only for PNG tiles, so shlibdeps does not see it. The
# completion is loaded by bash-completion.
set(CPACK_DEBIAN_ORBELLE-MAKE_PACKAGE_DEPENDS "libpng16-16")
set(CPACK_DEBIAN_ORBELLE-MAKE_PACKAGE_SUGGESTS "bash-completion")
# The window depends on orbelle-make of the same version rather than carrying
# a copy of it: a file can belong to only one installed package, and the
# window's users keep the command and its manual page, as the one package
# gave them before. Qt's X platform plugin ships in libqt6gui6, which
# shlibdeps finds; the Wayland one is loaded by name at run time, and the
# window falls back to X without it. The fonts are the look-alikes the window
# asks for by name; a page opens through xdg-open.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_ORBELLE_DEPENDS orbelle-make)
set(CPACK_DEBIAN_ORBELLE_PACKAGE_DEPENDS "fonts-liberation2, fonts-lato")
set(CPACK_DEBIAN_ORBELLE_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")

# The copyright file and changelog go into every package, and only there:
# "cmake --install" without a component leaves them out.
set(debian_changelog ${CMAKE_BINARY_DIR}/packaging/changelog)
configure_file(${ORBELLE_CHANGELOG} ${debian_changelog} COPYONLY)
orbelle_compress(${debian_changelog})
add_custom_target(orbelle_debian_changelog ALL DEPENDS ${debian_changelog}.gz)
foreach(package IN LISTS CPACK_COMPONENTS_ALL)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${debian_changelog}.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
          COMPONENT ${package} EXCLUDE_FROM_ALL)
endforeach()

include(CPack)
