# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# The library throws its errors and tests the types of its objects. A build
# whose compile options turn RTTI or exceptions off, as a parent's
# add_compile_options(-fno-rtti) does for the folders that it adds, stops
# here with one line that says so, before a source of the library fails to
# compile. A probe asks the compiler, with the options that the library's
# sources get: CMAKE_CXX_FLAGS with those of the build type, and this
# folder's compile options, their generator expressions evaluated; an
# option that names a target is left out, since the probe's own build has
# no such target.
block()
  get_directory_property(options COMPILE_OPTIONS)
  list(FILTER options EXCLUDE REGEX "\\$<TARGET_")
  set(add_options "add_compile_options(")
  foreach(option IN LISTS options)
    string(APPEND add_options "\n  [==[${option}]==]")
  endforeach()
  set(options_file ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/estate_compile_options.cmake)
  file(WRITE ${options_file} "${add_options})\n")
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  if(CMAKE_BUILD_TYPE)
    set(CMAKE_TRY_COMPILE_CONFIGURATION ${CMAKE_BUILD_TYPE})
  endif()
  try_compile(
    features_on SOURCE_FROM_CONTENT rtti_exceptions.cpp [[
#if defined(_MSC_VER) ? !defined(_CPPRTTI) || !defined(_CPPUNWIND) \
                      : !defined(__cpp_rtti) || !defined(__cpp_exceptions)
#error RTTI or exceptions are off
#endif
]]
    CMAKE_FLAGS -DCMAKE_PROJECT_INCLUDE=${options_file}
    NO_CACHE OUTPUT_VARIABLE output)
  if(NOT features_on AND output MATCHES "RTTI or exceptions are off")
    message(FATAL_ERROR
            "Estate needs RTTI and exceptions, which this build's compile options turn off "
            "(-fno-rtti or -fno-exceptions, in CMAKE_CXX_FLAGS or a parent's "
            "add_compile_options): build the library without them.")
  elseif(NOT features_on)
    message(STATUS "Estate: cannot tell whether RTTI and exceptions are on, since the compiler "
                   "refuses a source with this build's compile options")
  endif()
endblock()
