# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Checks the SEE ALSO section of the installed manual page whole: it names
# the documents' folder of the prefix that the install used, DOCDIR.
#
#   cmake -DPAGE=<installed page> -DDOCDIR=<folder> -P manual_paths.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS ${PAGE})
  message(FATAL_ERROR "the install wrote no ${PAGE}")
endif()
file(READ ${PAGE} page)
string(FIND "${page}" ".SH SEE ALSO\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no SEE ALSO section")
endif()
string(SUBSTRING "${page}" ${at} -1 section)
set(expected
    ".SH SEE ALSO
The library's README and changelog, installed with its development files in
.IR ${DOCDIR} ,
and its API reference, in
.I ${DOCDIR}/html
where it was built and installed with them.
")
if(NOT section STREQUAL expected)
  message(FATAL_ERROR "${PAGE}: the SEE ALSO section reads\n${section}\nnot\n${expected}")
endif()
message(STATUS "${PAGE} names ${DOCDIR}")
