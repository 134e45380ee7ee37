# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# The common part of the cross toolchains: Debian's cross compiler for
# ESTATE_TRIPLE, its libraries under /usr/<triple>, and qemu-user to run
# what it builds. Included by the per-target files beside it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${ESTATE_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ESTATE_TRIPLE}-g++)
include(${CMAKE_CURRENT_LIST_DIR}/find-root.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ESTATE_QEMU} -L /usr/${ESTATE_TRIPLE})
