# Cross-building for 64-bit Windows with Debian's MinGW-w64, posix thread model (its C++
# runtime has std::thread and std::mutex). Qt's own Windows build (scripts/windows-qt) and the
# program's (scripts/windows) both use this file. With QUORBIND_QT_PREFIX set to that Qt,
# find_package(Qt6) finds it; Qt's tools (moc, rcc) come from the host's Qt through QT_HOST_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUORBIND_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORBIND_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORBIND_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORBIND_MINGW_TRIPLE}-windres)

# Passed on to the checks CMake compiles while it configures.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORBIND_QT_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${QUORBIND_MINGW_TRIPLE})
if(QUORBIND_QT_PREFIX)
    list(PREPEND CMAKE_FIND_ROOT_PATH ${QUORBIND_QT_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and other built programs run through Wine.
find_program(QUORBIND_WINE NAMES wine wine64)
if(QUORBIND_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORBIND_WINE})
endif()
