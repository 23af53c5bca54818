# What both Windows toolchains share: only the mingw-w64 tree is searched for
# libraries and headers, and programs are linked statically, so that they
# import nothing but the system's own DLLs (with only -static-libgcc and
# -static-libstdc++ they would still need libwinpthread-1.dll).
string(REGEX REPLACE "-g\\+\\+-posix$" "" mingw_triple "${CMAKE_CXX_COMPILER}")
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Tests run through Wine; the wrapper sets the prefix and quiets Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../win32/tests/wine_run.sh)
