# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Installs this build and a build of the other kind (static beside shared)
# into one prefix, one after the other, in both orders: estate.pc must be
# the second kind's. CMake skips a file whose time stamp lies within a
# second of the installed one's, so each order is tried in new prefixes
# until both of its installs ran within one second of the clock; where that
# never happens in ten tries, the test has shown nothing, and fails.
#
#   cmake -DSOURCE_DIR=<library> -DBUILD=<this build> -DSHARED=<0|1 of it>
#         -DLIBDIR=<its CMAKE_INSTALL_LIBDIR> -DWORK=<scratch dir>
#         -DGENERATOR=<generator> -DOPTIONS=<configure options>
#         -DPKG_CONFIG=<pkg-config> -P second_kind.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/run.cmake)

file(REMOVE_RECURSE ${WORK})
set(dir_this ${BUILD})
set(shared_this ${SHARED})
set(dir_other ${WORK}/other)
set(shared_other 1)
if(SHARED)
  set(shared_other 0)
endif()
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${dir_other} -G ${GENERATOR} ${OPTIONS}
    -DBUILD_SHARED_LIBS=${shared_other} -DESTATE_BUILD_TESTS=OFF -DESTATE_BUILD_DEMO=OFF
    -DCMAKE_INSTALL_LIBDIR=${LIBDIR})
run(${CMAKE_COMMAND} --build ${dir_other})

set(kind_0 static)
set(kind_1 shared)
foreach(order "this;other" "other;this")
  list(GET order 0 first)
  list(GET order 1 second)
  set(name "${kind_${shared_${second}}} over ${kind_${shared_${first}}}")
  foreach(try RANGE 1 10)
    set(prefix "${WORK}/${first}-${second}-${try}")
    string(TIMESTAMP started "%s")
    run(${CMAKE_COMMAND} --install ${dir_${first}} --prefix ${prefix})
    run(${CMAKE_COMMAND} --install ${dir_${second}} --prefix ${prefix})
    string(TIMESTAMP ended "%s")
    set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
    set(ENV{PKG_CONFIG_LIBDIR} ${prefix}/${LIBDIR}/pkgconfig)
    run(${PKG_CONFIG} --cflags estate)
    set(static_flags 0)
    if(out MATCHES "-DESTATE_STATIC")
      set(static_flags 1)
    endif()
    if(static_flags EQUAL shared_${second})
      message(FATAL_ERROR "${name}, try ${try}: estate.pc is the first kind's: ${out}")
    endif()
    if(started EQUAL ended)
      message(STATUS "${name}: estate.pc is the second kind's, installed within one second")
      break()
    elseif(try EQUAL 10)
      message(FATAL_ERROR "${name}: no try installed both kinds within one second")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${WORK})
