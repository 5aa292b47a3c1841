# What a Windows user downloads: orbelle-make.exe with its read-me, manual
# and licence as text with CR LF line ends, in
# orbelle-make-<version>-windows-x64.zip in the build folder.
find_program(ORBELLE_GROFF groff REQUIRED)
set(ORBELLE_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/orbelle-make-${PROJECT_VERSION}-windows-x64.zip)
add_custom_command(
  OUTPUT ${ORBELLE_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -DZIP=${ORBELLE_WINDOWS_ZIP} -DVERSION=${PROJECT_VERSION}
          -DPROGRAM=$<TARGET_FILE:orbelle-make> -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
          -DREADME=${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
          -DMANUAL=${CMAKE_BINARY_DIR}/man/orbelle-make.1 -DGROFF=${ORBELLE_GROFF}
          -P ${PROJECT_SOURCE_DIR}/cmake/MakeWindowsZip.cmake
  DEPENDS orbelle-make ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
          ${CMAKE_BINARY_DIR}/man/orbelle-make.1 ${PROJECT_SOURCE_DIR}/cmake/MakeWindowsZip.cmake
  COMMENT "Packing ${ORBELLE_WINDOWS_ZIP}"
  VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${ORBELLE_WINDOWS_ZIP})
