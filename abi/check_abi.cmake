# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Compares the shared library with its ABI baseline, type by type. abidiff
# reads the types from the library's debug information; a library without
# it would be compared by its symbols' names alone, blind to a class's size
# or a vtable's order. Such a library is compared through a copy built from
# the same sources with the same flags and -g (COPY_SETTINGS, in COPY_DIR),
# which must export the very names that the library does. Where no such
# copy can be made, or the types of the baseline's classes cannot be read
# in what is compared, the check refuses.
#
# abidiff's status has bits: 4 for any change, and 8 as well for one it
# knows to break. Pure additions are left out (--no-added-syms), so any
# status but 0 fails: a member added to a class, for one, gives 4 alone.
# The suppressions leave out what was never API: the standard library's
# template code that 1.0.0 exported (standard_library.suppr says why).
#
#   cmake -DABIDIFF=<abidiff> -DABIDW=<abidw> -DREADELF=<readelf> -DNM=<nm>
#         -DBASELINE=<abi> -DLIBRARY=<lib> -DHEADERS=<--headers-dir;dir;...>
#         -DSUPPRESSIONS=<file> -DSOURCE_DIR=<sources> -DCOPY_DIR=<folder>
#         -DCOPY_SETTINGS=<file> -P check_abi.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/run.cmake)

foreach(tool READELF NM)
  if(NOT ${tool})
    message(FATAL_ERROR "the ABI check needs ${tool}, which the build did not find: it refuses")
  endif()
endforeach()

# Whether the ELF file has debug information.
function(has_debug_info file variable)
  run(${READELF} -S --wide ${file})
  if(out MATCHES "\\.debug_info")
    set(${variable} ON PARENT_SCOPE)
  else()
    set(${variable} OFF PARENT_SCOPE)
  endif()
endfunction()

# The names the ELF shared library exports, sorted.
function(exported_names file variable)
  run(${NM} -D --defined-only --format=posix ${file})
  string(REGEX MATCHALL "(^|\n)[^ \n]+ [A-Za-z]" names "${out}")
  list(TRANSFORM names REPLACE "^\n?([^ ]+) .*$" "\\1")
  list(SORT names)
  set(${variable} "${names}" PARENT_SCOPE)
endfunction()

has_debug_info(${LIBRARY} readable)
set(compared ${LIBRARY})
set(how "its debug information")
if(NOT readable)
  message(STATUS "${LIBRARY} has no debug information: building a copy with "
                 "the same flags and -g in ${COPY_DIR}")
  include(${COPY_SETTINGS})
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${COPY_DIR} ${COPY_ARGS})
  run(${CMAKE_COMMAND} --build ${COPY_DIR} --target estate)
  get_filename_component(name ${LIBRARY} NAME)
  set(compared ${COPY_DIR}/${name})
  if(NOT EXISTS ${compared})
    message(FATAL_ERROR "the copy with debug information has no ${name}: the ABI check refuses")
  endif()
  has_debug_info(${compared} readable)
  if(NOT readable)
    message(FATAL_ERROR "${compared}, built with -g, has no debug information: "
                        "the ABI check refuses")
  endif()
  exported_names(${LIBRARY} names)
  exported_names(${compared} copy_names)
  if(NOT names)
    message(FATAL_ERROR "no exported name of ${LIBRARY} could be read: the ABI check refuses")
  endif()
  if(NOT names STREQUAL copy_names)
    message(FATAL_ERROR "the copy with debug information exports other names than "
                        "${LIBRARY}, so it cannot stand for it: the ABI check refuses")
  endif()
  list(LENGTH names count)
  set(how "a copy built with -g, which exports the same ${count} names")
endif()

# The classes that the baseline describes from the public headers must be
# read, with their size, in what is compared; otherwise abidiff would see
# none of their changes.
file(READ ${BASELINE} baseline)
string(REGEX MATCHALL "<class-decl name='[A-Za-z_][A-Za-z0-9_]*' size-in-bits='[0-9]+'[^>]*filepath='[^']*/include/estate/"
                      declared "${baseline}")
list(TRANSFORM declared REPLACE "^<class-decl name='([^']+)'.*$" "\\1")
list(REMOVE_DUPLICATES declared)
if(NOT declared)
  message(FATAL_ERROR "${BASELINE} describes no class of the public headers: the ABI check refuses")
endif()
run(${ABIDW} --no-corpus-path --drop-private-types ${HEADERS}
    ${compared})
set(unread "")
foreach(class IN LISTS declared)
  if(NOT out MATCHES "<class-decl name='${class}' size-in-bits='[0-9]+'")
    list(APPEND unread ${class})
  endif()
endforeach()
if(unread)
  message(FATAL_ERROR "the types of ${unread} cannot be read in ${compared}: the ABI check refuses")
endif()

# The baseline's headers are the library's: the same folders for both.
string(REPLACE "--headers-dir" "--headers-dir2" headers2 "${HEADERS}")
execute_process(
  COMMAND ${ABIDIFF} --suppressions ${SUPPRESSIONS} --no-added-syms --drop-private-types
          ${headers2} ${BASELINE} ${compared}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE report
  ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the ABI of ${LIBRARY}, read from ${how}, differs from "
                      "${BASELINE} (abidiff status ${status}):\n${report}")
endif()
list(JOIN declared ", " classes)
message(STATUS "the ABI of ${LIBRARY}, read from ${how}, keeps ${BASELINE} "
               "(the types of ${classes} compared)")
