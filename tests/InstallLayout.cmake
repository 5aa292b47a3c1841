# Installs the build into a fresh prefix and checks that a Linux desktop
# finds what it needs there: orbelle-make, its manual page and bash
# completion; with WINDOW on, also the window program, the menu entry naming
# the installed program, the icon it names, its manual page and the
# AppStream metadata, and that the entry and the metadata validate, and that
# a window run from there keeps its preview in the user's cache folder, by
# running the working-folder test from the install's bin folder. With WINDOW
# off, none of the window's files may be there.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DWINDOW=ON|OFF [-DWORKING_FOLDER_TEST=...]
#         -P InstallLayout.cmake

file(REMOVE_RECURSE "${PREFIX}")
# Every install writes its list of files into the build folder: the list of
# the user's own install, kept to uninstall it with, is put aside meanwhile
# (one left by an install through sudo belongs to root, and could not be
# written over either).
set(manifest "${BUILD_DIR}/install_manifest.txt")
set(kept "${BUILD_DIR}/install_manifest.txt.kept")
if(EXISTS "${manifest}")
  file(RENAME "${manifest}" "${kept}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
file(REMOVE "${manifest}")
if(EXISTS "${kept}")
  file(RENAME "${kept}" "${manifest}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

# FILE... are installed as files under the prefix.
function(expect_files)
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS "${PREFIX}/${file}" OR IS_DIRECTORY "${PREFIX}/${file}")
      message(FATAL_ERROR "${file} is not installed")
    endif()
  endforeach()
endfunction()

set(make_files bin/orbelle-make share/bash-completion/completions/orbelle-make
               share/man/man1/orbelle-make.1.gz)
expect_files(${make_files})
# The copyright file and changelog are the Debian packages' alone.
if(EXISTS "${PREFIX}/share/doc")
  message(FATAL_ERROR "share/doc is installed outside the packages")
endif()

# Without the window, orbelle-make's files are all there is.
if(NOT WINDOW)
  file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
  list(SORT installed)
  if(NOT installed STREQUAL make_files)
    message(FATAL_ERROR "a build without the window installs ${installed}, not ${make_files}")
  endif()
  return()
endif()
expect_files(bin/orbelle share/man/man1/orbelle.1.gz share/orbelle/installed
             share/metainfo/io.github.orbelle.Orbelle.metainfo.xml)

set(entry "${PREFIX}/share/applications/orbelle.desktop")
file(STRINGS "${entry}" lines)
foreach(expected
    "[Desktop Entry]" "Type=Application" "Name=Orbelle" "Icon=orbelle"
    "Exec=\"${PREFIX}/bin/orbelle\"" "TryExec=${PREFIX}/bin/orbelle")
  list(FIND lines "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${entry} lacks the line \"${expected}\"")
  endif()
endforeach()

# A PNG file: its signature, then the header chunk with the width and
# height as four-byte numbers.
foreach(size 16 48)
  set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/orbelle.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "the ${size} x ${size} icon is not installed")
  endif()
  file(READ "${icon}" signature LIMIT 8 HEX)
  file(READ "${icon}" width OFFSET 16 LIMIT 4 HEX)
  file(READ "${icon}" height OFFSET 20 LIMIT 4 HEX)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${icon} is not a ${size} x ${size} PNG (${signature}, ${width} x ${height})")
  endif()
endforeach()

# validate-tree also checks that the metadata's launchable names an
# installed menu entry.
foreach(check "desktop-file-validate;${entry}" "appstreamcli;validate-tree;--no-net;${PREFIX}")
  execute_process(COMMAND ${check} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR output MATCHES "error|warning")
    list(GET check 0 tool)
    message(FATAL_ERROR "${tool} finds fault (${result}):\n${output}")
  endif()
endforeach()

# The folder is this user's to write, as /usr/bin is root's: an installed
# copy keeps its preview in the cache folder all the same.
get_filename_component(test_name "${WORKING_FOLDER_TEST}" NAME)
set(test_copy "${PREFIX}/bin/${test_name}")
file(COPY "${WORKING_FOLDER_TEST}" DESTINATION "${PREFIX}/bin")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen
                        "XDG_CACHE_HOME=${PREFIX}/cache" "${test_copy}"
                        installedCopyKeepsItsPreviewInTheCache
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE "${test_copy}")
# A skip would pass without checking anything.
if(NOT result EQUAL 0 OR NOT output MATCHES
   "PASS   : WorkingFolderTest::installedCopyKeepsItsPreviewInTheCache\\(\\)")
  message(FATAL_ERROR "the window installed in ${PREFIX}/bin did not keep its preview "
                      "in the cache folder (${result}):\n${output}")
endif()
if(EXISTS "${PREFIX}/bin/_tmp")
  message(FATAL_ERROR "the window installed in ${PREFIX}/bin made bin/_tmp")
endif()
