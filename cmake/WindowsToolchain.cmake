# Cross-builds for 64-bit Windows with mingw-w64's compilers (Debian's
# g++-mingw-w64-x86-64-posix): their POSIX thread model is the one that gives
# std::thread and std::mutex. Used with
#   cmake -S . -B build-windows --toolchain cmake/WindowsToolchain.cmake
# Libraries and headers come only from the mingw-w64 sysroot and the prefix
# that scripts/windows-libraries fills, never from this machine's own; the
# programs are linked statically and run under Wine for try_run and ctest.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORBELLE_MINGW_TARGET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORBELLE_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORBELLE_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORBELLE_MINGW_TARGET}-windres)

# Both default to folders of the build folder, as scripts/windows-libraries
# lays them out in build-windows/; its own builds of the libraries pass them.
set(ORBELLE_WINDOWS_PREFIX "${CMAKE_BINARY_DIR}/prefix" CACHE PATH
  "Prefix of the static Windows libraries (zlib, libpng, libjpeg-turbo)")
set(ORBELLE_WINEPREFIX "${CMAKE_BINARY_DIR}/wine" CACHE PATH
  "Wine prefix in which the Windows programs run here")
# try_compile projects have build folders of their own, so the values are
# handed on rather than derived again there.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORBELLE_WINDOWS_PREFIX ORBELLE_WINEPREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${ORBELLE_MINGW_TARGET} "${ORBELLE_WINDOWS_PREFIX}")
# Tools such as awk or nasm are this machine's; everything linked or included
# is Windows'.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Without -static a program asks for libwinpthread-1.dll, libstdc++-6.dll and
# libgcc_s_seh-1.dll, which Windows does not have.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Quiet, and in a prefix of the build's own rather than the user's ~/.wine.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all "WINEPREFIX=${ORBELLE_WINEPREFIX}" wine)
