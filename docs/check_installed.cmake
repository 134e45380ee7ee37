# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Installs the build BUILD into PREFIX, anew, and fails unless the
# reference's main page INDEX is among what it installed.
#
#   cmake -DBUILD=<build folder> -DPREFIX=<folder> -DINDEX=<file>
#         -P check_installed.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/run.cmake)

file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX})
if(NOT EXISTS ${INDEX})
  message(FATAL_ERROR "cmake --install ${BUILD} --prefix ${PREFIX} installed no ${INDEX}")
endif()
message(STATUS "the install holds ${INDEX}")
