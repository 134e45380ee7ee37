# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# These checks take the library in as other projects do. The build installs
# it into a scratch prefix, and the checks use it from there: the installed
# program, a CMake consumer, pkg-config, Meson and the exported symbols.
# Others build it as a subproject of a parent. No program needs
# LD_LIBRARY_PATH, unless the install leaves out the run-time search path
# (CMAKE_SKIP_INSTALL_RPATH, or a prefix whose library directory the loader
# searches anyway).
set(package_prefix ${CMAKE_CURRENT_BINARY_DIR}/package/prefix)
# The scripts get the library's kind as 1 for a shared library, else 0.
set(shared 0)
if(estate_type STREQUAL "SHARED_LIBRARY")
  set(shared 1)
endif()
set(package_libdir ${package_prefix}/${CMAKE_INSTALL_LIBDIR})
# The install goes into an empty prefix, so that no file of an earlier
# install passes for one that this install no longer writes.
add_test(NAME package.empty_prefix COMMAND ${CMAKE_COMMAND} -E rm -rf ${package_prefix})
add_test(NAME package.install
         COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${package_prefix})
set_tests_properties(package.empty_prefix PROPERTIES FIXTURES_SETUP package_prefix)
set_tests_properties(package.install PROPERTIES FIXTURES_REQUIRED package_prefix
                                                FIXTURES_SETUP package)

if(ESTATE_BUILD_DEMO)
  add_test(NAME package.program COMMAND demo_test)
  set(program_environment
      ESTATE_DEMO_PROGRAM=${package_prefix}/${CMAKE_INSTALL_BINDIR}/estate_demo${CMAKE_EXECUTABLE_SUFFIX})
  # Installed without a run-time search path, as distributions install
  # into the loader's own directories, the program is shown the library's.
  get_target_property(demo_rpath estate_demo INSTALL_RPATH)
  if((CMAKE_SKIP_INSTALL_RPATH OR NOT demo_rpath) AND shared AND NOT WIN32)
    list(APPEND program_environment LD_LIBRARY_PATH=${package_libdir})
  endif()
  set_tests_properties(package.program PROPERTIES FIXTURES_REQUIRED package
                                                  ENVIRONMENT "${program_environment}")

  # The installed manual page, plain at man1/estate_demo.1 where packagers
  # look for it, names the documents of the prefix installed into, not of
  # the one configured.
  set(package_docdir ${CMAKE_INSTALL_DOCDIR})
  if(NOT IS_ABSOLUTE "${package_docdir}")
    set(package_docdir ${package_prefix}/${package_docdir})
  endif()
  add_test(NAME package.manual_paths
           COMMAND ${CMAKE_COMMAND} -DPAGE=${package_prefix}/${CMAKE_INSTALL_MANDIR}/man1/estate_demo.1
                   -DDOCDIR=${package_docdir} -P ${CMAKE_CURRENT_SOURCE_DIR}/manual_paths.cmake)
  set_tests_properties(package.manual_paths PROPERTIES FIXTURES_REQUIRED package)
endif()

# Adds the test package.<name>. It configures the project in <source> by
# <generator> in package/<name>, with the consumer's options, the options
# given and the installed package on CMAKE_PREFIX_PATH. It then builds the
# project and runs its tests with the ctest options given.
function(estate_add_consumer_test name source generator)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "OPTIONS;CTEST")
  add_test(
    NAME package.${name}
    COMMAND
      ${CMAKE_COMMAND} -DSOURCE=${source} -DBUILD=${CMAKE_CURRENT_BINARY_DIR}/package/${name}
      -DGENERATOR=${generator}
      "-DOPTIONS=${consumer_options};-DCMAKE_PREFIX_PATH=${package_prefix};${arg_OPTIONS}"
      "-DCTEST=${arg_CTEST}" -P ${CMAKE_CURRENT_SOURCE_DIR}/build_and_test.cmake)
  set_tests_properties(package.${name} PROPERTIES FIXTURES_REQUIRED package RUN_SERIAL ON)
endfunction()

estate_add_consumer_test(consumer ${CMAKE_CURRENT_SOURCE_DIR}/consumer ${CMAKE_GENERATOR})

# An install with the module serves a consumer that only includes the
# headers under a generator without modules as before.
if(ESTATE_HAS_MODULE AND NOT CMAKE_GENERATOR STREQUAL "Unix Makefiles")
  estate_add_consumer_test(consumer_without_modules ${CMAKE_CURRENT_SOURCE_DIR}/consumer
                           "Unix Makefiles")
endif()

set(pkg_config_test
    ${CMAKE_COMMAND} -DPKG_CONFIG=${PKG_CONFIG_EXECUTABLE} ${consumer_options}
    -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/consumer/main.cpp -DEMULATOR=${emulator}
    -DWINDOWS=${WIN32})
add_test(
  NAME package.pkg_config
  COMMAND
    ${pkg_config_test} -DPC_DIR=${package_libdir}/pkgconfig
    -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/package/pkg_config_consumer${CMAKE_EXECUTABLE_SUFFIX}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/consumer/pkg_config_build.cmake)
set_tests_properties(package.pkg_config PROPERTIES FIXTURES_REQUIRED package RUN_SERIAL ON)

add_test(
  NAME package.version
  COMMAND
    ${CMAKE_COMMAND} -DPKG_CONFIG=${PKG_CONFIG_EXECUTABLE} -DPREFIX=${package_prefix}
    -DLIBDIR=${package_libdir} -P ${CMAKE_CURRENT_SOURCE_DIR}/check_version.cmake)
set_tests_properties(package.version PROPERTIES FIXTURES_REQUIRED package)

# A DLL is installed with the programs, its import library with the others.
set(dll 0)
set(library_dir ${package_libdir})
if(WIN32 AND shared)
  set(dll 1)
  set(library_dir ${package_prefix}/${CMAKE_INSTALL_BINDIR})
endif()
# The Itanium mangling is the same on every target the project builds for,
# so the build machine's c++filt reads them all.
find_program(ESTATE_CXXFILT NAMES c++filt REQUIRED)
add_test(
  NAME package.symbols
  COMMAND
    ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DOBJDUMP=${CMAKE_OBJDUMP} -DCXXFILT=${ESTATE_CXXFILT}
    -DLIBRARY=${library_dir}/$<TARGET_FILE_NAME:estate>
    -DSHARED=${shared} -DDLL=${dll} -DMAP=${PROJECT_SOURCE_DIR}/cmake/estate.map
    -P ${CMAKE_CURRENT_SOURCE_DIR}/check_symbols.cmake)
set_tests_properties(package.symbols PROPERTIES FIXTURES_REQUIRED package)

# A consumer builds with Meson, once through pkg-config and once through the
# CMake package. It runs on the build machine, so a cross build skips it.
set(meson_test ${CMAKE_COMMAND} -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/meson_consumer
               ${consumer_options})
if(NOT CMAKE_CROSSCOMPILING)
  add_test(
    NAME package.meson
    COMMAND
      ${meson_test} -DPREFIX=${package_prefix} -DLIBDIR=${package_libdir}
      -DBUILD=${CMAKE_CURRENT_BINARY_DIR}/package/meson
      -P ${CMAKE_CURRENT_SOURCE_DIR}/meson_consumer/meson_build.cmake)
  set_tests_properties(
    package.meson PROPERTIES FIXTURES_REQUIRED package RUN_SERIAL ON SKIP_REGULAR_EXPRESSION
                             "skipped: meson is not installed")
endif()

# The consumers of estate.pc, through pkg-config and Meson, against an
# install into a prefix whose path holds a blank and a #. An install of
# this build writes its estate.pc in this build's folder first, so the tests
# that install this build take turns (package_install).
set(spaced "${CMAKE_CURRENT_BINARY_DIR}/package/with space #1")
set(spaced_prefix ${spaced}/prefix)
set(spaced_libdir ${spaced_prefix}/${CMAKE_INSTALL_LIBDIR})
add_test(NAME package.spaced.empty_prefix COMMAND ${CMAKE_COMMAND} -E rm -rf ${spaced})
add_test(NAME package.spaced.install
         COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${spaced_prefix})
set_tests_properties(package.spaced.empty_prefix PROPERTIES FIXTURES_SETUP spaced_prefix)
set_tests_properties(package.spaced.install PROPERTIES FIXTURES_REQUIRED spaced_prefix
                                                       FIXTURES_SETUP spaced_package)
set_tests_properties(package.install package.spaced.install PROPERTIES RESOURCE_LOCK
                                                                       package_install)
add_test(
  NAME package.spaced.pkg_config
  COMMAND
    ${pkg_config_test} -DPC_DIR=${spaced_libdir}/pkgconfig
    -DOUTPUT=${spaced}/pkg_config_consumer${CMAKE_EXECUTABLE_SUFFIX}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/consumer/pkg_config_build.cmake)
set_tests_properties(package.spaced.pkg_config PROPERTIES FIXTURES_REQUIRED spaced_package
                                                          RUN_SERIAL ON)
if(NOT CMAKE_CROSSCOMPILING)
  add_test(
    NAME package.spaced.meson
    COMMAND
      ${meson_test} -DPREFIX=${spaced_prefix} -DLIBDIR=${spaced_libdir}
      -DBUILD=${spaced}/meson
      -P ${CMAKE_CURRENT_SOURCE_DIR}/meson_consumer/meson_build.cmake)
  set_tests_properties(
    package.spaced.meson PROPERTIES FIXTURES_REQUIRED spaced_package RUN_SERIAL ON
                                    SKIP_REGULAR_EXPRESSION
                                    "skipped: meson is not installed")
endif()

# The other kind of the library installed over this build's into one
# prefix, and this one over that, each estate.pc then the second kind's.
add_test(
  NAME package.second_kind
  COMMAND
    ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBUILD=${PROJECT_BINARY_DIR}
    -DSHARED=${shared} -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/package/second_kind -DGENERATOR=${CMAKE_GENERATOR}
    "-DOPTIONS=${consumer_options}" -DPKG_CONFIG=${PKG_CONFIG_EXECUTABLE}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/second_kind.cmake)
set_tests_properties(package.second_kind PROPERTIES RESOURCE_LOCK package_install RUN_SERIAL ON)

# A packager's layout puts the library and headers in absolute directories
# of their own, outside the prefix. estate.pc must point at them.
set(absolute_dirs ${CMAKE_CURRENT_BINARY_DIR}/package/absolute)
add_test(
  NAME package.absolute_dirs
  COMMAND
    ${pkg_config_test} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK=${absolute_dirs}
    -DGENERATOR=${CMAKE_GENERATOR} "-DOPTIONS=${consumer_options}"
    -DSHARED=${shared} -DEXE_SUFFIX=${CMAKE_EXECUTABLE_SUFFIX}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/absolute_dirs.cmake)
set_tests_properties(package.absolute_dirs PROPERTIES RUN_SERIAL ON)

# A machine without GoogleTest configures, builds and installs the library.
if(NOT CMAKE_CROSSCOMPILING)
  add_test(
    NAME package.plain_build
    COMMAND
      ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/package/plain -DGENERATOR=${CMAKE_GENERATOR}
      "-DOPTIONS=${consumer_options}" -P ${CMAKE_CURRENT_SOURCE_DIR}/plain_build.cmake)
  set_tests_properties(package.plain_build PROPERTIES RUN_SERIAL ON)
endif()

# Programs of their own format the objects against the installed package,
# in each of the ways this build tests (format_kinds).
if(format_kinds)
  list(JOIN format_kinds "," format_with)
  estate_add_consumer_test(
    format ${CMAKE_CURRENT_SOURCE_DIR}/format_consumer ${CMAKE_GENERATOR}
    OPTIONS -DESTATE_FORMAT_WITH=${format_with} CTEST --no-tests=error)
endif()

# A parent takes the library in as a subproject at C++20. The parent has a
# test, an install and a target named like one of the library's tests, and
# finds no GoogleTest. Where this build has the module, the parent imports
# it too, at C++20 and at C++23, with the compiler's extensions as CMake
# leaves them.
set(parent_standards 20)
set(module 0)
if(ESTATE_HAS_MODULE)
  list(APPEND parent_standards 23)
  set(module 1)
endif()
foreach(via add_subdirectory FetchContent)
  foreach(standard IN LISTS parent_standards)
    set(name subproject.${via})
    if(NOT standard EQUAL 20)
      string(APPEND name .cxx${standard})
    endif()
    add_test(
      NAME ${name}
      COMMAND
        ${CMAKE_COMMAND} -DVIA=${via} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
        -DPARENT=${CMAKE_CURRENT_SOURCE_DIR}/parent
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/subproject/${via}${standard}
        -DGENERATOR=${CMAKE_GENERATOR} "-DOPTIONS=${consumer_options}" -DSHARED=${shared}
        -DSTANDARD=${standard} -DMODULE=${module}
        -P ${CMAKE_CURRENT_SOURCE_DIR}/parent/check_parent.cmake)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL ON)
  endforeach()
endforeach()

# A parent whose compile options turn RTTI or exceptions off, in the
# options of g++ and clang.
if(NOT MSVC)
  add_test(
    NAME subproject.compile_options
    COMMAND
      ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DPARENT=${CMAKE_CURRENT_SOURCE_DIR}/parent
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/subproject/compile_options -DGENERATOR=${CMAKE_GENERATOR}
      "-DOPTIONS=${consumer_options}" -P ${CMAKE_CURRENT_SOURCE_DIR}/parent/check_options.cmake)
endif()

# The examples build as a user's project against the installed package,
# and each one's whole output is checked. Each example is a program of the
# folder with an .expected file beside it.
if(ESTATE_BUILD_EXAMPLES)
  set(examples_build ${CMAKE_CURRENT_BINARY_DIR}/package/examples)
  add_test(
    NAME examples.build
    COMMAND
      ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/examples -DBUILD=${examples_build}
      -DGENERATOR=${CMAKE_GENERATOR}
      "-DOPTIONS=${consumer_options};-DCMAKE_PREFIX_PATH=${package_prefix}"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/build_and_test.cmake)
  set_tests_properties(examples.build PROPERTIES FIXTURES_REQUIRED package FIXTURES_SETUP examples
                                                 RUN_SERIAL ON)
  file(GLOB examples RELATIVE ${PROJECT_SOURCE_DIR}/examples CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/examples/*.cpp)
  list(TRANSFORM examples REPLACE "\\.cpp$" "")
  foreach(example IN LISTS examples)
    add_test(
      NAME examples.${example}
      COMMAND
        ${CMAKE_COMMAND} -DPROGRAM=${examples_build}/${example}${CMAKE_EXECUTABLE_SUFFIX}
        -DEXPECTED=${PROJECT_SOURCE_DIR}/examples/${example}.expected
        -DOUTPUT=${examples_build}/${example}.out -DEMULATOR=${emulator} -DCRLF=${WIN32}
        -P ${CMAKE_CURRENT_SOURCE_DIR}/compare_output.cmake)
    set_tests_properties(examples.${example} PROPERTIES FIXTURES_REQUIRED examples)
  endforeach()
endif()
