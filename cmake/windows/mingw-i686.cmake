# Cross-compiling for 32-bit Windows (x86) with Debian's mingw-w64 (POSIX threads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(ZIFFERLINGE_WINDOWS_MACHINE x86)  # the processor the manifest names
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
