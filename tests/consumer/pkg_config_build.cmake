# Builds the consumer as a project without CMake would, with the compiler and
# the flags that pkg-config gives for the installed package, then runs it.
#
#   cmake -DPKG_CONFIG=<pkg-config> -DPREFIX=<install prefix> -DLIBDIR=<libdir>
#         -DCXX=<compiler> -DCXX_FLAGS=<flags> -DSTATIC=<ON|OFF>
#         -DSOURCE=<main.cpp> -DOUTPUT=<program> [-DEMULATOR=<cmd;args>]
#         -P pkg_config_build.cmake
cmake_minimum_required(VERSION 3.25)

set(ENV{PKG_CONFIG_PATH} ${PREFIX}/${LIBDIR}/pkgconfig)
set(ENV{PKG_CONFIG_LIBDIR} ${PREFIX}/${LIBDIR}/pkgconfig)
set(query --cflags --libs)
if(STATIC)
  list(APPEND query --static)
endif()

function(run)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE status
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed (${status}): ${command}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(${PKG_CONFIG} ${query} estate)
separate_arguments(flags UNIX_COMMAND "${out}")
run(${PKG_CONFIG} --variable=libdir estate)
set(libdir ${out})
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")

# The consumer's own folders stay on the include path, as in its CMake build.
get_filename_component(source_dir ${SOURCE} DIRECTORY)
# The run-time search path is what any program installed beside a library
# in its own prefix needs.
run(${CXX} ${cxx_flags} -I${source_dir} ${SOURCE} ${flags}
    -Wl,-rpath,${libdir} -o ${OUTPUT})
message(STATUS "built with: ${flags}")
run(${EMULATOR} ${OUTPUT})
message(STATUS "${out}")
