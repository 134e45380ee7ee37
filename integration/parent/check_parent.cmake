# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Builds the parent project, which takes the library in as its subproject
# through VIA (add_subdirectory or FetchContent). GoogleTest is hidden from
# the build. The parent builds at the C++ standard STANDARD, with the
# compiler's extensions as CMake leaves them. With MODULE=1 the library
# must build its module, and the parent's program that imports the module
# must build and pass. MODULE=0 leaves the module out.
#
# The script fails unless all of these hold:
# - The parent's tests are its own alone.
# - The parent's install holds none of the library's files.
# - Every source of the library is compiled with the standard and the
#   extensions of the parent's program.
# - The parent's BUILD_SHARED_LIBS decides the library's kind.
# - The library adds no cache entry but ESTATE_* ones. The three entries
#   that project() makes for any project are allowed, and so are
#   FetchContent's entries for what it fetches.
#
#   cmake -DVIA=<how> -DSOURCE_DIR=<library> -DPARENT=<integration/parent>
#         -DWORK=<scratch dir> -DGENERATOR=<generator>
#         -DOPTIONS=<configure options> -DSHARED=<0|1> -DSTANDARD=<20|23>
#         -DMODULE=<0|1> -P check_parent.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/run.cmake)

# The names of the cache entries of the build tree `dir`.
function(cache_names dir var)
  file(STRINGS ${dir}/CMakeCache.txt lines REGEX "^[A-Za-z_][^:]*:[A-Z]+=")
  list(TRANSFORM lines REPLACE ":.*" "")
  set(${var} ${lines} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
set(configure -S ${PARENT} -G ${GENERATOR} ${OPTIONS} -DBUILD_SHARED_LIBS=${SHARED}
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
    -DPARENT_ESTATE_SOURCE=${SOURCE_DIR} -DPARENT_CXX_STANDARD=${STANDARD})
if(MODULE)
  list(APPEND configure -DESTATE_MODULE=ON)
else()
  list(APPEND configure -DESTATE_MODULE=OFF)
endif()
run(${CMAKE_COMMAND} ${configure} -B ${WORK}/alone -DPARENT_VIA=none)
run(${CMAKE_COMMAND} ${configure} -B ${WORK}/build -DPARENT_VIA=${VIA})
run(${CMAKE_COMMAND} --build ${WORK}/build)

# The parent's tests, and its tests pass.
set(tests parent.date)
if(MODULE)
  list(APPEND tests parent.module)
endif()
run(${CMAKE_CTEST_COMMAND} --test-dir ${WORK}/build -N)
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" listed "${out}")
list(TRANSFORM listed REPLACE "^Test +#[0-9]+: " "")
if(NOT listed STREQUAL tests)
  message(FATAL_ERROR "the parent's tests are not its own (${tests}) alone:\n${out}")
endif()
message(STATUS "ctest -N:\n${out}")
run(${CMAKE_CTEST_COMMAND} --test-dir ${WORK}/build --output-on-failure)

# The parent's install: its program alone.
run(${CMAKE_COMMAND} --install ${WORK}/build --prefix ${WORK}/prefix)
file(STRINGS ${WORK}/build/install_manifest.txt installed)
list(TRANSFORM installed REPLACE "^${WORK}/prefix/" "")
if(NOT installed MATCHES "^bin/date_test(\\.exe)?$")
  message(FATAL_ERROR "the parent's install holds more than its program: ${installed}")
endif()
message(STATUS "install manifest: ${installed}")

# Every source of the library is compiled with the -std= of the parent's
# program: its standard, STANDARD, and its extensions.
file(READ ${WORK}/build/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(parent_std "")
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  string(JSON command GET "${commands}" ${i} command)
  if(file STREQUAL "${PARENT}/main.cpp" AND command MATCHES " (-std=[^ ]+)")
    set(parent_std ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT parent_std MATCHES "^-std=(c|gnu)\\+\\+${STANDARD}$")
  message(FATAL_ERROR "the parent's program is not compiled at C++${STANDARD}: ${parent_std}")
endif()
set(library_sources 0)
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  string(JSON command GET "${commands}" ${i} command)
  if(file MATCHES "^${SOURCE_DIR}/")
    math(EXPR library_sources "${library_sources} + 1")
    string(FIND "${command} " " ${parent_std} " at)
    if(at EQUAL -1)
      message(FATAL_ERROR "not compiled with the parent's ${parent_std}: ${command}")
    endif()
  endif()
endforeach()
if(library_sources EQUAL 0)
  message(FATAL_ERROR "no source of the library was compiled")
endif()
message(STATUS "${library_sources} sources of the library compiled with ${parent_std}")

# The kind of library, as the parent's BUILD_SHARED_LIBS has it.
file(GLOB_RECURSE shared_objects ${WORK}/build/*libestate.so* ${WORK}/build/*libestate.dll)
file(GLOB_RECURSE static_archives ${WORK}/build/*libestate.a)
if(SHARED AND (NOT shared_objects OR static_archives))
  message(FATAL_ERROR "BUILD_SHARED_LIBS=ON gave no shared library alone")
elseif(NOT SHARED AND (shared_objects OR NOT static_archives))
  message(FATAL_ERROR "BUILD_SHARED_LIBS=OFF gave no static library alone")
endif()

# The cache entries the library adds to the parent's.
cache_names(${WORK}/alone before)
cache_names(${WORK}/build after)
list(REMOVE_ITEM after ${before})
list(FILTER after EXCLUDE REGEX "^(ESTATE_|Estate_(SOURCE_DIR|BINARY_DIR|IS_TOP_LEVEL)$|FETCHCONTENT_)")
if(after)
  message(FATAL_ERROR "the library made cache entries of the parent's: ${after}")
endif()
