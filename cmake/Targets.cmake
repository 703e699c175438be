# The three kinds of target. Each takes
#   SOURCES  its .cpp files
#   USES     the libraries whose headers it includes
#   TESTS    the *_test.cpp files beside them, built as <name>-test

# Most of the compiler's time would go into the standard library's and GoogleTest's headers, so these
# are compiled once: for the programs, and without optimisation for the tests.
set(standard_headers <algorithm> <array> <chrono> <cmath> <functional> <optional> <span> <string> <vector>)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(program-headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(program-headers PRIVATE ${standard_headers})
if(DRAVOK_TESTS)
  add_library(test-headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(test-headers PRIVATE ${standard_headers} <filesystem> <gmock/gmock.h>)
  target_link_libraries(test-headers PRIVATE GTest::gmock)
  target_compile_options(test-headers PRIVATE -O0)
endif()

function(dravok_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;RUNS")
  if(NOT DRAVOK_TESTS OR NOT arg_SOURCES)
    return()
  endif()
  add_executable(${name}-test ${arg_SOURCES})
  target_link_libraries(${name}-test PRIVATE ${arg_USES} harness GTest::gmock_main)
  # Optimising tests costs more time than running them.
  target_compile_options(${name}-test PRIVATE -O0)
  target_precompile_headers(${name}-test REUSE_FROM test-headers)
  set_target_properties(${name}-test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
  if(arg_RUNS)
    add_dependencies(${name}-test ${arg_RUNS})
  endif()
  gtest_discover_tests(${name}-test DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_PREFIX "${name}."
                       DISCOVERY_TIMEOUT 60)
endfunction()

# RUNS names the programs that the tests start.
function(dravok_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;TESTS;RUNS")
  add_library(${name} STATIC ${arg_SOURCES})
  target_precompile_headers(${name} REUSE_FROM program-headers)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_USES})
  dravok_tests(${name} SOURCES ${arg_TESTS} USES ${name} RUNS ${arg_RUNS})
endfunction()

# The executable is main.cpp; SOURCES go into a library that the tests link too.
function(dravok_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;TESTS;RUNS")
  if(arg_SOURCES)
    dravok_library(${name}-code SOURCES ${arg_SOURCES} USES ${arg_USES})
    set(arg_USES ${name}-code)
  endif()
  add_executable(${name} main.cpp)
  target_precompile_headers(${name} REUSE_FROM program-headers)
  target_link_libraries(${name} PRIVATE ${arg_USES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  set_property(GLOBAL APPEND PROPERTY DRAVOK_PROGRAMS ${name})
  install(TARGETS ${name} DESTINATION libexec/dravok)
  dravok_tests(${name} SOURCES ${arg_TESTS} USES ${arg_USES} RUNS ${name} ${arg_RUNS})
endfunction()
