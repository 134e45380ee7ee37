# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Where a cross build searches: libraries, headers and packages in the
# target's root /usr/<ESTATE_TRIPLE> alone, programs on the build machine.
# Packages also come from the prefixes that the user names in
# CMAKE_PREFIX_PATH, which are searched as given. Included by the
# toolchains beside it.
set(CMAKE_FIND_ROOT_PATH /usr/${ESTATE_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
