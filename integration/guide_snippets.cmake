# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Turns the guide's code into a program: every ```cpp block of the guide
# must be followed by "It prints:" and a ``` block of what it writes. The
# program runs the blocks in order, each in a function of its own with the
# stream's formatting reset after it, and writes "[snippet N, guide.md line
# L]" and a line end before block N, which opens on line L; EXPECTED is the
# output the guide promises, marked alike. The blocks' #include lines go to
# the top of the program. A block needs what it names: `import estate;` the
# module (KIND module), an include of <fmt/...> fmt (KIND fmt), <format> or
# <print> a standard library with std::format (KIND std); any other block
# is of KIND plain. The program holds the blocks of KIND alone, and is not
# made if there are none.
#
#   cmake -DGUIDE=<guide.md> -DKIND=<plain|std|fmt|module>
#         -DPROGRAM=<program.cpp> -DEXPECTED=<file> -P guide_snippets.cmake

cmake_minimum_required(VERSION 3.25)

file(READ ${GUIDE} guide)
set(full_guide "${guide}")
string(LENGTH "${guide}" guide_length)
get_filename_component(guide_name ${GUIDE} NAME)
set(open_code "```cpp\n")
set(fence "```\n")
set(prints "It prints:\n\n")

set(includes "")
set(functions "")
set(calls "")
set(expected "")
set(count 0)
set(taken 0)
while(TRUE)
  string(FIND "${guide}" "${open_code}" at)
  if(at EQUAL -1)
    break()
  endif()
  math(EXPR count "${count} + 1")
  # The line of the guide that opens the block.
  string(LENGTH "${guide}" left)
  math(EXPR before "${guide_length} - ${left} + ${at}")
  string(SUBSTRING "${full_guide}" 0 ${before} read)
  string(REGEX MATCHALL "\n" line_ends "${read}")
  list(LENGTH line_ends line)
  math(EXPR line "${line} + 1")
  set(marker "[snippet ${count}, ${guide_name} line ${line}]")
  string(LENGTH "${open_code}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${guide}" ${at} -1 guide)
  string(FIND "${guide}" "\n${fence}" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "${GUIDE}: code block ${count} does not end")
  endif()
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${guide}" 0 ${end} code)
  string(LENGTH "${fence}" length)
  math(EXPR end "${end} + ${length}")
  string(SUBSTRING "${guide}" ${end} -1 guide)

  # What the block prints comes next, after an empty line.
  string(FIND "${guide}" "\n${prints}${fence}" at)
  string(FIND "${guide}" "${open_code}" next)
  if(at EQUAL -1 OR (NOT next EQUAL -1 AND next LESS at))
    message(FATAL_ERROR "${GUIDE}: code block ${count} is not followed by "
                        "\"It prints:\" and a block of its output")
  endif()
  string(LENGTH "\n${prints}${fence}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${guide}" ${at} -1 guide)
  string(FIND "${guide}" "${fence}" end)
  string(SUBSTRING "${guide}" 0 ${end} output)
  string(LENGTH "${fence}" length)
  math(EXPR end "${end} + ${length}")
  string(SUBSTRING "${guide}" ${end} -1 guide)

  if(code MATCHES "(^|\n)import estate;\n")
    set(kind module)
  elseif(code MATCHES "#include <fmt/")
    set(kind fmt)
  elseif(code MATCHES "#include <(format|print)>")
    set(kind std)
  else()
    set(kind plain)
  endif()
  if(NOT kind STREQUAL KIND)
    continue()
  endif()
  math(EXPR taken "${taken} + 1")
  string(REGEX MATCHALL "#include [^\n]+" block_includes "${code}")
  list(APPEND includes ${block_includes})
  string(REGEX REPLACE "(#include [^\n]+|import estate;)\n" "" code "${code}")
  string(APPEND functions "void Snippet${count}() {\n${code}}\n\n")
  string(APPEND calls "  std::cout << \"${marker}\\n\";\n  Snippet${count}();\n"
         "  std::cout.copyfmt(defaults);\n")
  string(APPEND expected "${marker}\n${output}")
endwhile()
if(taken EQUAL 0)
  message(FATAL_ERROR "${GUIDE} holds no code block of kind ${KIND}")
endif()

list(APPEND includes "#include <ios>" "#include <iostream>")
list(REMOVE_DUPLICATES includes)
list(SORT includes)
list(JOIN includes "\n" includes)
set(imports "")
if(KIND STREQUAL "module")
  set(imports "\nimport estate;\n")
endif()
file(WRITE ${PROGRAM}
     "// Generated from ${GUIDE}: its code blocks of kind ${KIND}, in order.\n"
     "${includes}\n${imports}\n"
     "namespace {\n\n${functions}}  // namespace\n\n"
     "int main() {\n  const std::ios defaults(nullptr);\n${calls}  return 0;\n}\n")
file(WRITE ${EXPECTED} "${expected}")
