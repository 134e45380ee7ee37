# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Checks the rendered reference in HTML as a reader would see it: no page
# holds a curly quote (Doxygen's markdown turns a quote in a code span it
# misreads into one), a code tag shown as text (a code span in a heading)
# or a backtick in the text of a table (a code span it did not close), and
# every class's page describes it; every page the main page links exists;
# the pages of CDate and CRoom name each of their comparison operators; the
# page of each class of the API (as the list MAP, cmake/estate.map, has
# them) lists operator<< and the class's std::hash among its related
# functions; and the README's page has a title of its own.
#
#   cmake -DHTML=<folder of the reference> -DMAP=<estate.map>
#         -P check_reference.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/read_api.cmake)
estate_read_api(${MAP} api)

if(NOT EXISTS ${HTML}/index.html)
  message(FATAL_ERROR "${HTML} holds no reference: build the target estate_docs")
endif()
set(problems "")
# Adds a problem when <text> holds <needle>: <what>, and what follows it.
function(report_if_found text needle what)
  string(FIND "${text}" "${needle}" at)
  if(NOT at EQUAL -1)
    string(SUBSTRING "${text}" ${at} 80 context)
    set(problems "${problems}${what}: ${context}\n" PARENT_SCOPE)
  endif()
endfunction()

# Adds <problem> unless <text> holds <name>, as HTML writes it, between
# <before> and <after>.
function(report_unless_named text before name after problem)
  string(REPLACE "<" "&lt;" written "${name}")
  string(REPLACE ">" "&gt;" written "${written}")
  string(FIND "${text}" "${before}${written}${after}" at)
  if(at EQUAL -1)
    set(problems "${problems}${problem}\n" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB pages ${HTML}/*.html)
set(nClasses 0)
foreach(page IN LISTS pages)
  get_filename_component(name ${page} NAME)
  file(READ ${page} text)
  foreach(quote "&lsquo;" "&rsquo;" "‘" "’")
    report_if_found("${text}" "${quote}" "${name}: a curly quote")
  endforeach()
  # A code span in a heading: Doxygen shows its tag as text.
  report_if_found("${text}" "&lt;tt&gt;" "${name}: a code tag shown as text")
  # Every declaration is shown, documented or not: a class's page must
  # still say what the class is.
  if(text MATCHES "<div class=\"title\">[^<]* (Class|Struct)( Template)? Reference<")
    math(EXPR nClasses "${nClasses} + 1")
    if(NOT text MATCHES "<h2 class=\"groupheader\">Detailed Description</h2>")
      string(APPEND problems "${name}: a class without a description\n")
    endif()
  endif()
  # Each table's text, from <table to </table>.
  set(rest "${text}")
  while(TRUE)
    string(FIND "${rest}" "<table" start)
    if(start EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(FIND "${rest}" "</table>" end)
    if(end EQUAL -1)
      string(APPEND problems "${name}: a table that does not end\n")
      break()
    endif()
    string(SUBSTRING "${rest}" 0 ${end} table)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    report_if_found("${table}" "`" "${name}: a backtick in a table")
  endwhile()
endforeach()

if(nClasses LESS 6)
  string(APPEND problems "${nClasses} class pages, too few to be the reference\n")
endif()

file(READ ${HTML}/index.html index)
string(REGEX MATCHALL "href=\"[^\"#:]+\\.html" links "${index}")
list(REMOVE_DUPLICATES links)
list(LENGTH links nLinks)
if(nLinks LESS 5)
  string(APPEND problems "index.html links ${nLinks} pages, too few to be the main page\n")
endif()
foreach(link IN LISTS links)
  string(REPLACE "href=\"" "" target "${link}")
  if(NOT EXISTS ${HTML}/${target})
    string(APPEND problems "index.html links ${target}, which does not exist\n")
  endif()
endforeach()

# Each page names every comparison operator of its class, each where a
# name ends ("operator<</" for operator<), as HTML writes it.
set(CDate_operators "operator==" "operator!=" "operator<" "operator>" "operator<=" "operator>=")
set(CRoom_operators "operator==" "operator!=")
foreach(class CDate CRoom)
  file(READ ${HTML}/class${class}.html text)
  foreach(operator IN LISTS ${class}_operators)
    report_unless_named("${text}" "" "${operator}" "</"
                        "class${class}.html does not name ${operator}")
  endforeach()
endforeach()

# Each class page lists, among its related functions, operator<< and the
# class's std::hash, each as a link: in the paragraph "Related functions"
# of its description, or, for the class that operator<< relates to, in
# Doxygen's own section of them.
foreach(class IN LISTS api_classes)
  file(READ ${HTML}/class${class}.html text)
  set(related "")
  foreach(bounds "<dt>Related functions</dt>|</dl>" "Related Functions</h2>|</table>")
    string(REPLACE "|" ";" bounds "${bounds}")
    list(GET bounds 0 heading)
    list(GET bounds 1 ending)
    string(FIND "${text}" "${heading}" at)
    if(NOT at EQUAL -1)
      string(SUBSTRING "${text}" ${at} -1 related)
      string(FIND "${related}" "${ending}" end)
      string(SUBSTRING "${related}" 0 ${end} related)
      break()
    endif()
  endforeach()
  if(related STREQUAL "")
    string(APPEND problems "class${class}.html lists no related functions\n")
    continue()
  endif()
  set(names "operator<<")
  if(class IN_LIST api_hashes)
    list(APPEND names "std::hash<${class}>")
  endif()
  foreach(name IN LISTS names)
    report_unless_named("${related}" "\">" "${name}" "</a>"
                        "class${class}.html does not link ${name} among its related functions")
  endforeach()
endforeach()

# The README's page has a title of its own, not the project's name.
file(READ ${HTML}/md_README.html readme)
if(NOT readme MATCHES "<div class=\"title\">Using the library ")
  string(APPEND problems "md_README.html is not titled \"Using the library\"\n")
endif()

if(problems)
  message(FATAL_ERROR "${problems}")
endif()
list(LENGTH pages nPages)
message(STATUS "${nPages} pages checked, ${nClasses} of classes; the main page's ${nLinks} "
               "links all exist")
