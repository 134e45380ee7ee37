# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Fails unless the README's FetchContent_Declare pins a commit of this
# repository by its full id, with the version of this release in a comment,
# and that commit's estate/version.h holds that version. Where the sources
# are no git repository (a release tarball), it says so and is skipped.
#
#   cmake -DREADME=<README.md> -DSOURCE_DIR=<library> -DWORK=<scratch dir>
#         -P readme_pin.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/read_version.cmake)

set(header core/include/estate/version.h)
estate_read_version(${SOURCE_DIR}/${header} version)
file(READ ${README} readme)
if(NOT readme MATCHES "\n  GIT_TAG +([0-9a-f]+) +# ([0-9.]+)\n")
  message(FATAL_ERROR "the README's FetchContent_Declare has no GIT_TAG <commit> # <version>")
endif()
set(commit ${CMAKE_MATCH_1})
set(pinned ${CMAKE_MATCH_2})
string(LENGTH "${commit}" length)
if(NOT length EQUAL 40 OR NOT pinned STREQUAL version)
  message(FATAL_ERROR "the README pins ${commit} as ${pinned}: it must pin a full "
                      "commit id of ${version}")
endif()

find_program(GIT NAMES git)
if(NOT GIT OR NOT EXISTS ${SOURCE_DIR}/.git)
  message(STATUS "skipped: the sources are no git repository")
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
if(NOT at_commit STREQUAL version)
  message(FATAL_ERROR "the README pins ${commit} as ${version}, whose version is ${at_commit}")
endif()
message(STATUS "the README pins ${commit}, version ${version}")
