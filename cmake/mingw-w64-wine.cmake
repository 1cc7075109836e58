# Cross-building for 64-bit Windows with Debian's mingw-w64 (the POSIX
# threads flavour, which has std::thread), running the programs the build
# and the tests start under Wine. scripts/windows configures with it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_triplet}-windres)
set(CMAKE_AR ${_triplet}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_triplet}-gcc-ranlib-posix CACHE FILEPATH "")

# Headers and libraries from the cross toolchain and the prefixes given in
# CMAKE_PREFIX_PATH or CMAKE_FIND_ROOT_PATH (marisa, GoogleTest), programs
# from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine with its own prefix when WINEPREFIX is set (scripts/windows sets one
# in the build folder), and without its debugging messages.
find_program(YOMIRAN_WINE NAMES wine wine64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all ${YOMIRAN_WINE})
