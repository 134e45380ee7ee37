# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# estate_read_api(<map> <prefix>) reads the library's API from the patterns
# of the global section of the version script <map> (cmake/estate.map), its
# one list: <prefix>_classes, the classes (each listed by its members,
# vtable, typeinfo and typeinfo's name); <prefix>_functions, the free
# functions, qualified where they are in a namespace (estate::Version), the
# operators as operator<<; and <prefix>_hashes, the classes whose std::hash
# the library defines. A pattern of any other form is refused, as the name
# it stands for could not be told; so is a map that lists no class or no
# function.
include_guard(GLOBAL)

function(estate_read_api map prefix)
  file(READ ${map} text)
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
  if(NOT text MATCHES "global:([^}]*)local:")
    message(FATAL_ERROR "${map} has no global: section followed by local:")
  endif()
  string(REGEX REPLACE "[ \t\n]+" "" patterns "${CMAKE_MATCH_1}")
  string(REGEX REPLACE ";$" "" patterns "${patterns}")
  set(classes "")
  set(functions "")
  set(hashes "")
  set(identifier "[A-Za-z_][A-Za-z0-9_]*")
  foreach(pattern IN LISTS patterns)
    if(pattern MATCHES "^_ZT[VIS]([0-9]+)(${identifier})$")
      # a class's vtable, typeinfo or its name
      list(APPEND classes ${CMAKE_MATCH_2})
    elseif(pattern MATCHES "^_ZNK?([0-9]+)(${identifier})\\*$")
      list(APPEND classes ${CMAKE_MATCH_2})  # its members
    elseif(pattern MATCHES "^_ZNKSt\\*([0-9]+)hashI([0-9]+)(${identifier})Ecl\\*$")
      list(APPEND hashes ${CMAKE_MATCH_3})  # std::hash<X>::operator()
    elseif(pattern MATCHES "^_Z([0-9]+)(${identifier})\\*$")
      list(APPEND functions ${CMAKE_MATCH_2})  # a global function
    elseif(pattern STREQUAL "_Zls*")
      list(APPEND functions "operator<<")
    elseif(pattern STREQUAL "_Zlt*")
      list(APPEND functions "operator<")
    elseif(pattern MATCHES "^_ZN(([0-9]+${identifier})+)Ev$")
      # a function of a namespace without parameters, by its whole name:
      # each part is its length and its identifier
      set(rest ${CMAKE_MATCH_1})
      set(parts "")
      while(rest MATCHES "^([0-9]+)(.*)$")
        string(SUBSTRING "${CMAKE_MATCH_2}" 0 ${CMAKE_MATCH_1} part)
        string(SUBSTRING "${CMAKE_MATCH_2}" ${CMAKE_MATCH_1} -1 rest)
        list(APPEND parts ${part})
      endwhile()
      list(JOIN parts "::" name)
      if(NOT rest STREQUAL "" OR NOT name MATCHES "^${identifier}(::${identifier})+$")
        message(FATAL_ERROR "${map}: the pattern ${pattern} names no function of a namespace")
      endif()
      list(APPEND functions ${name})
    else()
      message(FATAL_ERROR "${map}: the pattern ${pattern} is of no form that is read")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES classes)
  if(NOT classes OR NOT functions)
    message(FATAL_ERROR "${map} lists no class or no function: nothing could be read")
  endif()
  set(${prefix}_classes ${classes} PARENT_SCOPE)
  set(${prefix}_functions ${functions} PARENT_SCOPE)
  set(${prefix}_hashes ${hashes} PARENT_SCOPE)
endfunction()
