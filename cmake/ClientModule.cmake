# client_module(<target> [DEPS <targets...>] [TEST_DEPS <targets...>])
#
# One static library per folder: every .cpp below the folder except *_test.cpp and *_bench.cpp.
# The *_test.cpp files of the folder form one test executable, <target>_tests, discovered by CTest.
# Include roots are the repository (for "engine/...") and src/ (for "core/...", "net/...").
function(client_module target)
  cmake_parse_arguments(CM "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(lib_sources "")
  set(test_sources "")
  foreach(f ${all_sources})
    if(f MATCHES "_test\\.cpp$")
      list(APPEND test_sources ${f})
    elseif(NOT f MATCHES "_bench\\.cpp$")
      list(APPEND lib_sources ${f})
    endif()
  endforeach()

  if(lib_sources)
    add_library(${target} STATIC ${lib_sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/src)
  if(CM_DEPS)
    target_link_libraries(${target} ${scope} ${CM_DEPS})
  endif()

  if(CLIENT_TESTS AND test_sources)
    add_executable(${target}_tests ${test_sources})
    target_link_libraries(${target}_tests PRIVATE ${target} ${CM_TEST_DEPS} test_support)
    gtest_discover_tests(${target}_tests DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "CLIENT_SOURCE_DIR=${CMAKE_SOURCE_DIR};CLIENT_BINARY_DIR=${CMAKE_BINARY_DIR}")
  endif()
endfunction()
