# What a Windows user downloads: the programs with their read-me, manual
# and licence as text with CR LF line ends, in
# orbelle-make-<version>-windows-x64.zip in the build folder. The files are
# staged in ORBELLE_WINDOWS_STAGE, from which the installer takes them too.
find_program(ORBELLE_GROFF groff REQUIRED)
set(ORBELLE_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/orbelle-make-${PROJECT_VERSION}-windows-x64.zip)
set(ORBELLE_WINDOWS_STAGE ${CMAKE_BINARY_DIR}/windows-zip)
set(ORBELLE_WINDOWS_PROGRAMS orbelle orbelle-make)
list(TRANSFORM ORBELLE_WINDOWS_PROGRAMS REPLACE ".+" "$<TARGET_FILE:\\0>" OUTPUT_VARIABLE program_files)
list(JOIN program_files "$<SEMICOLON>" program_files)
add_custom_command(
  OUTPUT ${ORBELLE_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -DZIP=${ORBELLE_WINDOWS_ZIP} -DSTAGE=${ORBELLE_WINDOWS_STAGE}
          -DVERSION=${PROJECT_VERSION} -DPROGRAMS=${program_files} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
          -DREADME=${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
          -DMANUAL=${CMAKE_BINARY_DIR}/man/orbelle-make.1 -DGROFF=${ORBELLE_GROFF}
          -P ${PROJECT_SOURCE_DIR}/cmake/MakeWindowsZip.cmake
  DEPENDS ${ORBELLE_WINDOWS_PROGRAMS} ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
          ${CMAKE_BINARY_DIR}/man/orbelle-make.1 ${PROJECT_SOURCE_DIR}/cmake/MakeWindowsZip.cmake
  COMMENT "Packing ${ORBELLE_WINDOWS_ZIP}"
  VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${ORBELLE_WINDOWS_ZIP})
