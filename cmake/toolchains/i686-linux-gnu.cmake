# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# 32-bit x86 Linux: Debian's i686-linux-gnu-g++, run under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ESTATE_TRIPLE i686-linux-gnu)
set(ESTATE_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
