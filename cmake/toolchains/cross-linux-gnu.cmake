# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# The common part of the cross toolchains: Debian's cross compiler for
# ESTATE_TRIPLE, its libraries under /usr/<triple>, and qemu-user to run
# what it builds. Included by the per-target files beside it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${ESTATE_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ESTATE_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${ESTATE_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Packages come from the target's root, and from the prefixes that the user
# names in CMAKE_PREFIX_PATH, which are searched as given.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
set(CMAKE_CROSSCOMPILING_EMULATOR ${ESTATE_QEMU} -L /usr/${ESTATE_TRIPLE})
