# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Fails unless a version names one tree:
# - the README's FetchContent_Declare pins a commit of this repository by
#   its full id, with the version of a release in a comment, and that
#   commit's estate/version.h holds that version;
# - the tree says that version, or a later one: the next release, or a
#   pre-release of it while it is in development;
# - a tree that says a release holds the library's sources of that
#   release's commit (the pinned one, or, for a newer release whose pin is
#   yet to come, the first commit that said it; a release not yet
#   committed is the tree itself): a change to them after a release makes
#   the tree a pre-release of the next version.
# Where the sources are no git repository (a release tarball), the checks
# that need git are skipped, and it says so.
#
#   cmake -DREADME=<README.md> -DSOURCE_DIR=<library> -DWORK=<scratch dir>
#         -P readme_pin.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/read_version.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/folders.cmake)

set(header core/include/estate/version.h)
# What makes up the library and the program: their sources and headers,
# the build that compiles them and the list of the exported names.
set(library_sources ${estate_product_folders} CMakeLists.txt cmake/folders.cmake
                    cmake/estate.map)

estate_read_version(${SOURCE_DIR}/${header} tree)
set(version ${tree_STRING})
file(READ ${README} readme)
if(NOT readme MATCHES "\n  GIT_TAG +([0-9a-f]+) +# ([^ \n]+)\n")
  message(FATAL_ERROR "the README's FetchContent_Declare has no GIT_TAG <commit> # <version>")
endif()
set(commit ${CMAKE_MATCH_1})
set(pinned ${CMAKE_MATCH_2})
string(LENGTH "${commit}" length)
if(NOT length EQUAL 40 OR NOT pinned MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "the README pins ${commit} as ${pinned}: it must pin a full "
                      "commit id of a release, major.minor.patch")
endif()
if(NOT version STREQUAL pinned AND NOT tree VERSION_GREATER pinned)
  message(FATAL_ERROR "the README pins ${pinned}, and the tree says ${version}: a tree "
                      "after a release says the next version")
endif()

find_program(GIT NAMES git)
if(NOT GIT OR NOT EXISTS ${SOURCE_DIR}/.git)
  message(STATUS "the README pins ${pinned}; the tree says ${version}; skipped: the "
                 "sources are no git repository")
  return()
endif()
execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} cat-file -e ${commit}^{commit}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the README pins ${commit}, which is no commit of ${SOURCE_DIR}")
endif()
run(${GIT} -C ${SOURCE_DIR} show ${commit}:${header})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/version.h "${out}")
estate_read_version(${WORK}/version.h at_commit)
if(NOT at_commit_STRING STREQUAL pinned)
  message(FATAL_ERROR "the README pins ${commit} as ${pinned}, whose version is "
                      "${at_commit_STRING}")
endif()

if(NOT version STREQUAL tree)
  message(STATUS "the README pins ${commit}, version ${pinned}; the tree is ${version}, "
                 "in development")
  return()
endif()
# The tree says a release: its sources must be those of that release's commit.
set(release ${commit})
if(NOT version STREQUAL pinned)
  # A newer release, whose pin is yet to come: its commit is the first of
  # the last run of commits whose header says it.
  run(${GIT} -C ${SOURCE_DIR} log --format=%H -- ${header})
  string(REGEX MATCHALL "[0-9a-f]+" commits "${out}")
  set(release "")
  foreach(candidate IN LISTS commits)
    run(${GIT} -C ${SOURCE_DIR} show ${candidate}:${header})
    file(WRITE ${WORK}/version.h "${out}")
    estate_read_version(${WORK}/version.h at_candidate)
    if(NOT at_candidate_STRING STREQUAL version)
      break()
    endif()
    set(release ${candidate})
  endforeach()
  if(NOT release)
    message(STATUS "the README pins ${commit}, version ${pinned}; the tree is ${version}, "
                   "a release that is yet to be committed")
    return()
  endif()
endif()
execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} diff --quiet ${release} --
                        ${library_sources}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} diff --stat ${release} --
                          ${library_sources}
                  OUTPUT_VARIABLE changes)
  message(FATAL_ERROR "the tree says ${version}, but the library's sources differ from "
                      "those of ${version}'s commit ${release}:\n${changes}"
                      "A tree after a release says the next version with a pre-release: "
                      "set ESTATE_VERSION_PRERELEASE to \"-dev\" in ${header}, and the "
                      "numbers to those of the next release.")
endif()
message(STATUS "the README pins ${commit}, version ${pinned}; the tree is the sources "
               "of ${version}'s commit ${release}")
