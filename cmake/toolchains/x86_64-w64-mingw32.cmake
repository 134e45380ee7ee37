# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# 64-bit Windows: Debian's MinGW-w64 cross compiler (POSIX threads, msvcrt),
# and wine to run what it builds. Programs and DLLs carry the GCC runtime
# and winpthread, so they start on a Windows machine without MinGW.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ESTATE_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ESTATE_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ESTATE_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ESTATE_TRIPLE}-windres)
include(${CMAKE_CURRENT_LIST_DIR}/find-root.cmake)
# The GCC runtime and winpthread linked in whole, while other libraries, a
# DLL's import library among them, are linked as they are found.
set(estate_static_runtime
    "-static-libgcc -static-libstdc++ -Wl,-Bstatic,--whole-archive -lwinpthread -Wl,--no-whole-archive")
set(CMAKE_EXE_LINKER_FLAGS_INIT ${estate_static_runtime})
set(CMAKE_SHARED_LINKER_FLAGS_INIT ${estate_static_runtime})
set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
