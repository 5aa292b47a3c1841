# The Windows installer, orbelle-<version>-setup.exe in the build folder:
# NSIS's makensis packs the zip's staged files (WindowsZip.cmake) with
# packaging/windows/orbelle.nsi, which installs them for the current user.
# It wears the window's icon (win32/).
find_program(ORBELLE_MAKENSIS makensis REQUIRED)
set(ORBELLE_WINDOWS_SETUP ${CMAKE_BINARY_DIR}/orbelle-${PROJECT_VERSION}-setup.exe)
# The holders of the copyright line, without its year, publish it.
string(REGEX REPLACE "^[0-9, -]+ " "" publisher "${ORBELLE_COPYRIGHT}")
get_directory_property(icon DIRECTORY ${PROJECT_SOURCE_DIR}/win32 DEFINITION ORBELLE_ICON)
set(nsi ${PROJECT_SOURCE_DIR}/packaging/windows/orbelle.nsi)
add_custom_command(
  OUTPUT ${ORBELLE_WINDOWS_SETUP}
  COMMAND ${ORBELLE_MAKENSIS} -V2 -WX -DVERSION=${PROJECT_VERSION} -DFILE_VERSION=${ORBELLE_FILE_VERSION}
          -DPUBLISHER=${publisher} -DFILES=${ORBELLE_WINDOWS_STAGE} -DOUTFILE=${ORBELLE_WINDOWS_SETUP}
          -DICON=${icon} ${nsi}
  DEPENDS ${ORBELLE_WINDOWS_ZIP} ${icon} ${nsi}
  COMMENT "Building the installer ${ORBELLE_WINDOWS_SETUP}"
  VERBATIM)
add_custom_target(windows_installer ALL DEPENDS ${ORBELLE_WINDOWS_SETUP})
# Else both targets would pack the zip, at the same time under -j.
add_dependencies(windows_installer windows_zip orbelle_icon)
