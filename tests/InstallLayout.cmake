# Installs the build into a fresh prefix and checks that a Linux desktop
# finds what it needs there: the programs, the menu entry naming the
# installed program, and the icon it names.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P InstallLayout.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(program orbelle orbelle-make)
  if(NOT EXISTS "${PREFIX}/bin/${program}" OR IS_DIRECTORY "${PREFIX}/bin/${program}")
    message(FATAL_ERROR "bin/${program} is not installed")
  endif()
endforeach()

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
