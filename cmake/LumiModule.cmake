# lumi_add_gtest(NAME SOURCES... LIBS libs... [ENV VAR=value...]
#                [DISPLAY none|offscreen|xvfb] [TEST_PREFIX text] [WORKING_DIRECTORY dir])
# Builds one GoogleTest executable and registers its cases with CTest.
# DISPLAY offscreen and xvfb link the display test main (a QApplication on
# Qt's offscreen platform, or on the shared virtual X server with Mesa's
# software renderer, throw-away HOME and TMPDIR); xvfb also requires the
# server's fixture. Any number of ENV entries are passed through `env`, since
# the ENVIRONMENT test property loses all but the first of a list here.
# TEST_PREFIX keeps CTest names unique when one source is built twice: two
# tests of one name would share one set of properties (the fixture's too).
# Besides one CTest entry per case, NAME.whole runs the whole program in one
# process with its cases shuffled: a case that only passes in a process of
# its own, because it relies on what another case did or did not leave
# behind, fails there. The seed is LUMI_SHUFFLE_SEED: fixed by default, so
# that a run's verdict does not depend on the clock; 0 takes a new seed from
# the clock on every run to try other orders. GoogleTest prints the seed, and
# --gtest_shuffle --gtest_random_seed=N repeats a failing order.
set(LUMI_SHUFFLE_SEED 1 CACHE STRING "Seed of the shuffled whole-program test runs (0: from the clock)")

function(lumi_add_gtest name)
  if(NOT LUMI_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "WORKING_DIRECTORY;DISPLAY;TEST_PREFIX" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT T_DISPLAY)
    set(T_DISPLAY none)
  endif()
  if(NOT T_DISPLAY MATCHES "^(none|offscreen|xvfb)$")
    message(FATAL_ERROR "lumi_add_gtest(${name}): DISPLAY is none, offscreen or xvfb")
  endif()
  add_executable(${name} ${T_SOURCES})
  if(T_DISPLAY STREQUAL "none")
    set(main GTest::gtest_main)
  else()
    set(main lumi_test_main_${T_DISPLAY})
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} lumi_testsupport ${main} GTest::gtest Threads::Threads)
  if(T_ENV)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "env;${T_ENV}")
  endif()
  if(NOT T_WORKING_DIRECTORY)
    set(T_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(props)
  if(T_DISPLAY STREQUAL "xvfb")
    list(APPEND props FIXTURES_REQUIRED lumi_xvfb)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${T_WORKING_DIRECTORY}
    TEST_PREFIX "${T_TEST_PREFIX}"
    PROPERTIES ${props}
    DISCOVERY_TIMEOUT 60)
  add_test(NAME ${name}.whole COMMAND ${name} --gtest_shuffle --gtest_random_seed=${LUMI_SHUFFLE_SEED}
    WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
  if(props)
    set_tests_properties(${name}.whole PROPERTIES ${props})
  endif()
endfunction()

# Every module folder below bench/ and fuzz/ with a CMakeLists.txt is added
# when its module is part of the build.
function(lumi_add_optional_subdirs root)
  file(GLOB children RELATIVE ${root} ${root}/*)
  foreach(child IN LISTS children)
    if(EXISTS ${root}/${child}/CMakeLists.txt)
      if(LUMI_MODULES STREQUAL "" OR child IN_LIST LUMI_MODULES)
        add_subdirectory(${root}/${child})
      endif()
    endif()
  endforeach()
endfunction()

find_package(Threads REQUIRED)
