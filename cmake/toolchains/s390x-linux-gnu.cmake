# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Big-endian 64-bit IBM Z Linux: Debian's s390x-linux-gnu-g++, run under
# qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(ESTATE_TRIPLE s390x-linux-gnu)
set(ESTATE_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
