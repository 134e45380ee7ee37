# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# This list names the library's folders in the order of their links: each
# folder uses only those before it. Their objects make up the library, and
# their include/ roots hold the public headers. Together with the module
# and the program, they are every folder of the product's sources. The
# build adds the folders from here, and the checks that walk the sources
# read them from here.
#
# Run as a script, it prints the product's folders on one line, for a
# shell script:  cmake -P cmake/folders.cmake
set(estate_library_folders core errors domain)
set(estate_product_folders ${estate_library_folders} module app)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  list(JOIN estate_product_folders " " line)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${line}")
endif()
