# Fails when the installed library defines a symbol other than its API: the
# six classes, ReadLocalTime and IsLeapYear. The standard library's own
# template code (std, __gnu_cxx) may be instantiated in it. The library's
# internals live in namespace estate: a static library holds them as global
# symbols, a shared one exports none of them.
#
#   cmake -DNM=<nm> -DOBJDUMP=<objdump> -DLIBRARY=<lib> -DSHARED=<0|1>
#         -DDLL=<0|1> -P check_symbols.cmake
#
# An ELF shared library is read by its dynamic symbol table (what it
# exports), a DLL by its export table, a static library by its global
# symbols. Names are read in their Itanium mangling: the first component of
# a name is the global-namespace name it belongs to.

cmake_minimum_required(VERSION 3.25)

set(allowed CBasicClass CDate CRoom CCashOffice CHouse CException
            ReadLocalTime IsLeapYear __gnu_cxx)
if(NOT SHARED)
  list(APPEND allowed estate)
endif()

# The names the library defines for others to link, in `symbols`.
set(symbols "")
if(DLL)
  execute_process(
    COMMAND ${OBJDUMP} -p ${LIBRARY}
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}")
  endif()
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
  execute_process(
    COMMAND ${NM} ${table} --defined-only --format=posix ${LIBRARY}
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # "name type value size"; archive member headers end in ':'.
    if(line MATCHES "^([^ ]+) [A-Za-z]( |$)")
      list(APPEND symbols ${CMAKE_MATCH_1})
    endif()
  endforeach()
endif()

set(offending "")
set(api 0)  # symbols of the API seen, so that an empty listing fails
foreach(symbol IN LISTS symbols)
  if(symbol MATCHES "^(__|DW\\.ref\\.|\\.)")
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
      if(NOT name MATCHES "^(estate|__gnu_cxx)$")
        math(EXPR api "${api} + 1")
      endif()
      continue()
    endif()
  endif()
  list(APPEND offending "${symbol}")
endforeach()

if(offending)
  list(JOIN offending "\n  " text)
  message(FATAL_ERROR "global symbols beyond the library's API:\n  ${text}")
endif()
if(api EQUAL 0)
  message(FATAL_ERROR "${LIBRARY} shows no symbol of the API: nothing was checked")
endif()
message(STATUS "${LIBRARY}: ${api} symbols of the API and none beyond it")
