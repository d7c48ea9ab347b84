# lumi_add_gtest(NAME SOURCES... LIBS libs... [ENV VAR=value] [WORKING_DIRECTORY dir])
# Builds one GoogleTest executable and registers its cases with CTest.
function(lumi_add_gtest name)
  if(NOT LUMI_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "WORKING_DIRECTORY" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  # gtest_discover_tests splits a list-valued ENVIRONMENT property, so a
  # second variable would be lost silently: refuse it instead.
  list(LENGTH T_ENV env_count)
  if(env_count GREATER 1)
    message(FATAL_ERROR "lumi_add_gtest(${name}): ENV takes one VAR=value")
  endif()
  if(NOT T_WORKING_DIRECTORY)
    set(T_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${T_WORKING_DIRECTORY}
    PROPERTIES ENVIRONMENT "${T_ENV}"
    DISCOVERY_TIMEOUT 60)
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
