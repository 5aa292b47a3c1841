# The Debian package: "cpack -G DEB" in the build folder makes
# orbelle_<version>_<arch>.deb, which installs everything that
# "cmake --install" does into /usr, plus the copyright file and changelog
# that Debian asks of every package. Comes after cmake/Install.cmake, whose
# release details and compression it uses.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_INSTALL_PREFIX /usr)
# Installs with the real prefix under a staging root, so that the menu entry
# names /usr/bin/orbelle and not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORBELLE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rounded-corner images for HTML tables")
set(CPACK_PACKAGE_DESCRIPTION
    "Orbelle makes the eight images that give an HTML table rounded corners,
four corners and four sides, in the colours you pick, and a ready-made page
that lays them out round a table cell. Its window shows the images in a live
preview; the command orbelle-make writes the same files with no display.")

# Libraries come from the binaries through dpkg-shlibdeps. Qt's X platform
# plugin ships in libqt6gui6, which that finds; the Wayland one is loaded
# by name at run time, and the window falls back to X without it. The fonts
# are the look-alikes the window asks for by name; a page opens through
# xdg-open. The completion of orbelle-make is loaded by bash-completion.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libpng is opened only for PNG tiles, so shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-lato, libpng16-16")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")

# The copyright file and changelog go into the package only, as a component
# that "cmake --install" leaves out.
set(debian_changelog ${CMAKE_BINARY_DIR}/packaging/changelog)
configure_file(${ORBELLE_CHANGELOG} ${debian_changelog} COPYONLY)
orbelle_compress(${debian_changelog})
add_custom_target(orbelle_debian_changelog ALL DEPENDS ${debian_changelog}.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${debian_changelog}.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orbelle
        COMPONENT debian EXCLUDE_FROM_ALL)
# Named components (everything else is "Unspecified"), so that packaging
# writes lists of its own and leaves install_manifest.txt, the list of a
# "cmake --install" that the user may uninstall with, as it is.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};Orbelle;Unspecified;/"
    "${CMAKE_BINARY_DIR};Orbelle;debian;/")

include(CPack)
