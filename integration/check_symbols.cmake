# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Fails when the installed library does not define every name of its API,
# or when it defines a name beyond it. The API is the list of the version
# script MAP (cmake/estate.map), as cmake/read_api.cmake reads it: its
# classes, its free functions and the classes whose std::hash it defines.
# A static library may hold the standard library's own template code (std,
# __gnu_cxx) and the library's internals (namespace estate) as global
# symbols; a shared one exports none of either, whatever the compiler and
# the build type, so that its exported names are the API alone.
#
#   cmake -DNM=<nm> -DOBJDUMP=<objdump> -DCXXFILT=<c++filt> -DLIBRARY=<lib>
#         -DSHARED=<0|1> -DDLL=<0|1> -DMAP=<estate.map> -P check_symbols.cmake
#
# An ELF shared library is read by its dynamic symbol table (what it
# exports), a DLL by its export table, a static library by its global
# symbols. Every name is read demangled, as c++filt writes it.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/run.cmake)

# Reads the API from the map.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/read_api.cmake)
estate_read_api(${MAP} api)

# Each class must define its vtable, its typeinfo and at least one member
# (a class whose members are all inline or pure virtual has no place in the
# map); each function and each hash must be defined.
set(required ${api_functions})
foreach(class IN LISTS api_hashes)
  list(APPEND required "std::hash<${class}>::operator()")
endforeach()
foreach(class IN LISTS api_classes)
  list(APPEND required "vtable for ${class}" "typeinfo for ${class}" "a member of ${class}")
endforeach()

# Collects in `symbols` the mangled names that the library defines for
# others to link.
set(symbols "")
if(DLL)
  run(${OBJDUMP} -p ${LIBRARY})
  set(listing "${out}")
  # The export table's names follow the heading "[Ordinal/Name Pointer]
  # Table", one "\t[ <ordinal>] <name>" a line, up to a blank line.
  string(FIND "${listing}" "[Ordinal/Name Pointer] Table" at)
  set(names "")
  if(NOT at EQUAL -1)
    string(SUBSTRING "${listing}" ${at} -1 names)
    string(FIND "${names}" "\n\n" end)
    string(SUBSTRING "${names}" 0 ${end} names)
  endif()
  string(REGEX MATCHALL "\t\\[ *[0-9]+\\] [^\n]+" entries "${names}")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^\t\\[ *[0-9]+\\] " "" symbol "${entry}")
    list(APPEND symbols ${symbol})
  endforeach()
else()
  set(table -D)
  if(NOT SHARED)
    set(table -g)
  endif()
  run(${NM} ${table} --defined-only --format=posix ${LIBRARY})
  set(listing "${out}")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # Each line reads "name type value size"; the headers of an archive's
    # members end in ':'.
    if(line MATCHES "^([^ ]+) [A-Za-z]( |$)")
      list(APPEND symbols ${CMAKE_MATCH_1})
    endif()
  endforeach()
endif()
# Leaves out the compiler's own helpers, whose names are reserved to it.
list(FILTER symbols EXCLUDE REGEX "^(__|DW\\.ref\\.|\\.)")
if(NOT symbols)
  message(FATAL_ERROR "${LIBRARY} defines no symbol: nothing was checked")
endif()

# Demangles the names, one a line and in the same order.
run(${CXXFILT} ${symbols})
string(REGEX REPLACE "\n$" "" demangled "${out}")
# The ABI tags of libstdc++'s strings ("ToString[abi:cxx11]") name no entity.
string(REGEX REPLACE "\\[abi:[A-Za-z0-9_]+\\]" "" demangled "${demangled}")
# A name may hold ';', CMake's list separator: it is escaped.
string(REPLACE ";" "\\;" demangled "${demangled}")
string(REPLACE "\n" ";" names "${demangled}")

# The standard library's own code, and a static library's internals, are
# told by the mangled name, whose first component is exact (St, or an
# abbreviation of a std type, __gnu_cxx, or estate), where a demangled
# template begins with its return type. Every other name is judged
# demangled: it must be a name of the API.
set(offending "")
set(found "")
set(count 0)
list(LENGTH symbols nSymbols)
math(EXPR last "${nSymbols} - 1")
foreach(i RANGE ${last})
  list(GET symbols ${i} symbol)
  list(GET names ${i} name)
  if(symbol MATCHES "^_ZT[IS]F")
    continue()  # the type of a function, for UBSan's checks: no name of ours
  endif()
  set(rest "")
  if(symbol MATCHES "^_Z(T[VISTC]|GV|Th[n]?[0-9]+_|Tv[n]?[0-9]+_[n]?[0-9]+_)?Z?N?[rVK]*[RO]?(.*)$")
    set(rest ${CMAKE_MATCH_2})
  endif()
  # The hash of a class of ours, in std by the language's rule (libc++'s
  # inside its inline namespace, std::__1).
  if(name MATCHES "^std::(__[A-Za-z0-9_]+::)?hash<([A-Za-z_][A-Za-z0-9_]*)>::operator\\(\\)\\(" AND
     CMAKE_MATCH_2 IN_LIST api_hashes)
    list(APPEND found "std::hash<${CMAKE_MATCH_2}>::operator()")
    math(EXPR count "${count} + 1")
    continue()
  endif()
  if(NOT SHARED AND rest MATCHES "^(S[tabsiod]|9__gnu_cxx|nw|na|dl|da)")
    continue()  # in std or __gnu_cxx, or a standard operator new or delete
  endif()

  # A special object (vtable for X) or a thunk stands for X; a function is
  # named by what precedes its parameters, since it is no template.
  string(REGEX REPLACE "^(non-virtual |virtual |covariant return )thunk to " ""
                       entity "${name}")
  string(REGEX REPLACE "^typeinfo name for " "typeinfo for " entity "${entity}")
  if(entity MATCHES "^(vtable|typeinfo|VTT|construction vtable) for ([A-Za-z_][A-Za-z0-9_]*)$")
    set(owner ${CMAKE_MATCH_2})
  else()
    string(REGEX REPLACE "\\(.*$" "" entity "${entity}")
    string(REGEX REPLACE "::[^:]*$" "" owner "${entity}")
  endif()
  if(owner IN_LIST api_classes OR entity IN_LIST api_functions)
    list(APPEND found "${entity}")
    if(owner IN_LIST api_classes AND NOT entity MATCHES " for ")
      list(APPEND found "a member of ${owner}")
    endif()
    math(EXPR count "${count} + 1")
  elseif(NOT SHARED AND rest MATCHES "^6estate")
    # the library's internals, in a static library
  else()
    list(APPEND offending "${name}")
  endif()
endforeach()

set(missing "")
foreach(name IN LISTS required)
  if(NOT name IN_LIST found)
    list(APPEND missing "${name}")
  endif()
endforeach()

set(problems "")
if(missing)
  list(JOIN missing "\n  " text)
  string(APPEND problems "names of the API that ${LIBRARY} does not define:\n  ${text}\n")
endif()
if(offending)
  list(JOIN offending "\n  " text)
  string(APPEND problems "names beyond the library's API:\n  ${text}\n")
endif()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
list(LENGTH required nRequired)
message(STATUS "${LIBRARY}: ${count} symbols of the API, all ${nRequired} names "
               "of the API among them, and none beyond it")
