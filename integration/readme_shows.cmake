# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Fails unless the README holds the whole text of each file, as a block.
#
#   cmake -DREADME=<README.md> -DFILES=<file;...> -P readme_shows.cmake
cmake_minimum_required(VERSION 3.25)

file(READ ${README} readme)
foreach(path IN LISTS FILES)
  file(READ ${path} text)
  # The licence lines that open every file are not shown.
  # REUSE-IgnoreStart
  string(REGEX REPLACE "^// SPDX-FileCopyrightText: [^\n]*\n// SPDX-License-Identifier: [^\n]*\n\n"
                       "" text "${text}")
  # REUSE-IgnoreEnd
  # The text, closed by a fence and opened by one that may name a language.
  string(FIND "${readme}" "${text}```\n" at)
  set(opened FALSE)
  if(at GREATER 0)
    string(SUBSTRING "${readme}" 0 ${at} before)
    if(before MATCHES "(^|\n)```[a-z]*\n$")
      set(opened TRUE)
    endif()
  endif()
  if(NOT opened)
    message(FATAL_ERROR "the README does not show ${path} whole")
  endif()
endforeach()
message(STATUS "the README shows ${FILES}")
