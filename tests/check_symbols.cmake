# Fails when one of the installed libraries defines a symbol in the global
# namespace other than the library's API: the six classes, ReadLocalTime and
# IsLeapYear. The library's internals live in namespace estate; the standard
# library's own template code (std, __gnu_cxx) may be instantiated in it.
#
#   cmake -DNM=<nm> -DLIBRARIES=<lib;...> -DSHARED=<ON|OFF> -P check_symbols.cmake
#
# A shared library is read by its dynamic symbol table (what it exports), a
# static one by its global symbols. Names are read in their Itanium mangling:
# the first component of a name is the global-namespace name it belongs to.

cmake_minimum_required(VERSION 3.25)

set(allowed CBasicClass CDate CRoom CCashOffice CHouse CException
            ReadLocalTime IsLeapYear estate __gnu_cxx)
set(table -g)
if(SHARED)
  set(table -D)
endif()

set(offending "")
foreach(library IN LISTS LIBRARIES)
  execute_process(
    COMMAND ${NM} ${table} --defined-only --format=posix ${library}
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${library}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # "name type value size"; archive member headers end in ':'.
    if(NOT line MATCHES "^([^ ]+) [A-Za-z]( |$)")
      continue()
    endif()
    set(symbol ${CMAKE_MATCH_1})
    if(symbol MATCHES "^(__|DW\\.ref\\.)")
      continue()  # the compiler's own helpers: names reserved to it
    endif()
    if(symbol MATCHES "^_ZT[IS]F")
      continue()  # the type of a function, for UBSan's checks: no name of ours
    endif()
    set(rest "")
    if(symbol MATCHES "^_Z(T[VISTC]|GV|Th[n]?[0-9]+_|Tv[n]?[0-9]+_[n]?[0-9]+_)?Z?N?[rVK]*(.*)$")
      set(rest ${CMAKE_MATCH_2})
    endif()
    if(rest MATCHES "^S[tabsiod]" OR rest MATCHES "^(nw|na|dl|da)")
      continue()  # in std, or a standard operator new or delete
    endif()
    if(rest MATCHES "^([0-9]+)")
      string(LENGTH "${CMAKE_MATCH_1}" digits)
      string(SUBSTRING "${rest}" ${digits} ${CMAKE_MATCH_1} name)
      if(name IN_LIST allowed)
        continue()
      endif()
    endif()
    list(APPEND offending "${symbol} (${library})")
  endforeach()
endforeach()

if(offending)
  list(JOIN offending "\n  " text)
  message(FATAL_ERROR "global symbols beyond the library's API:\n  ${text}")
endif()
list(LENGTH LIBRARIES count)
message(STATUS "${count} libraries define no global symbol beyond the API")
