# client_module(<target> [DEPS <targets...>] [TEST_DEPS <targets...>] [PCH <kind>])
#
# One static library per folder: every .cpp below the folder except *_test.cpp and *_bench.cpp.
# The *_test.cpp files of the folder form one test executable, <target>_tests, discovered by CTest.
# Include roots are the repository (for "engine/...") and src/ (for "core/...", "net/...").
# PCH json: most of the library's files parse the JSON library, so it is precompiled for them.
function(client_module target)
  cmake_parse_arguments(CM "" "PCH" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A subfolder with a CMakeLists.txt of its own is a library of its own (it builds on this one).
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(own ${own_lists})
    get_filename_component(own_dir ${own} DIRECTORY)
    list(FILTER all_sources EXCLUDE REGEX "^${own_dir}/")
  endforeach()
  set(lib_sources "")
  set(test_sources "")
  foreach(f ${all_sources})
    if(f MATCHES "_test\\.cpp$")
      list(APPEND test_sources ${f})
    elseif(NOT f MATCHES "_bench\\.cpp$")
      list(APPEND lib_sources ${f})
    endif()
  endforeach()

  client_record_target(${target} ${CMAKE_CURRENT_SOURCE_DIR} "${CM_DEPS}" "${lib_sources}")
  client_unity_sources(lib_sources ${target} ${lib_sources})
  set(plain_test_sources ${test_sources})
  client_unity_sources(test_sources ${target}_tests ${test_sources})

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
  if(CM_PCH AND lib_sources)
    client_pch(${target} ${CM_PCH})
  endif()

  if(CLIENT_TESTS AND test_sources)
    client_record_target(${target}_tests ${CMAKE_CURRENT_SOURCE_DIR} "${target};${CM_TEST_DEPS};test_support"
      "${plain_test_sources}")
    add_executable(${target}_tests ${test_sources})
    target_link_libraries(${target}_tests PRIVATE ${target} ${CM_TEST_DEPS} test_support)
    gtest_discover_tests(${target}_tests DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "CLIENT_SOURCE_DIR=${CMAKE_SOURCE_DIR};CLIENT_BINARY_DIR=${CMAKE_BINARY_DIR}")
  endif()
endfunction()

# Unity batches. Most of a unit's compile time is spent on the headers it parses and on the inline
# code it instantiates, the same in every file of a library; a batch of files compiled as one unit
# pays for them once. The batch files include their members by path from the repository root
# (found through the root include directory), so the cache still matches a clone in another folder.
# A file whose file-local names clash with another file's of the same library is listed in
# cmake/unity-own-units.txt and compiled on its own. CLIENT_UNITY=OFF compiles every file alone (a
# tree that checks that each file includes what it uses).
option(CLIENT_UNITY "Compile each library's files in unity batches" OFF)
set(CLIENT_UNITY_BATCH 8 CACHE STRING "Files per unity batch")
file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/unity-own-units.txt CLIENT_UNITY_OWN_UNITS REGEX "^[^#]")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/cmake/unity-own-units.txt)

function(client_unity_sources out name)
  if(NOT CLIENT_UNITY)
    set(${out} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(result "")
  set(batched "")
  foreach(f ${ARGN})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
    if(rel IN_LIST CLIENT_UNITY_OWN_UNITS)
      list(APPEND result ${f})
    else()
      list(APPEND batched ${rel})
    endif()
  endforeach()
  list(LENGTH batched count)
  if(count LESS 2)
    set(${out} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(index 0)
  set(filled 0)
  set(content "")
  foreach(rel ${batched})
    string(APPEND content "#include \"${rel}\"\n")
    math(EXPR filled "${filled} + 1")
    if(filled EQUAL CLIENT_UNITY_BATCH)
      set(batch ${CMAKE_CURRENT_BINARY_DIR}/unity/${name}_${index}.cpp)
      file(CONFIGURE OUTPUT ${batch} CONTENT "${content}")
      list(APPEND result ${batch})
      math(EXPR index "${index} + 1")
      set(filled 0)
      set(content "")
    endif()
  endforeach()
  if(filled GREATER 0)
    set(batch ${CMAKE_CURRENT_BINARY_DIR}/unity/${name}_${index}.cpp)
    file(CONFIGURE OUTPUT ${batch} CONTENT "${content}")
    list(APPEND result ${batch})
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Precompiled headers. Loading one costs about a second per file with this tree's debug and
# sanitizer flags, so a header goes in only where most files of the kind parse it anyway:
#   test      GoogleTest and spdlog, one header shared by every test program (REUSE_FROM)
#   json      nlohmann-json, for a library most of whose files parse JSON
#   protobuf  the protobuf runtime, for the generated records
# GMock is not included (no test uses it); Asio is parsed by one file only. CLIENT_PCH=OFF turns
# them off (a tree that checks that every file includes what it uses).
option(CLIENT_PCH "Precompile the outside headers most files parse" ON)

function(client_pch target kind)
  if(NOT CLIENT_PCH)
    return()
  endif()
  if(kind STREQUAL "test")
    if(NOT TARGET client_pch_test)
      file(WRITE ${CMAKE_BINARY_DIR}/client_pch_test.cpp "// Builds the shared precompiled header of the tests.\n")
      add_library(client_pch_test OBJECT ${CMAKE_BINARY_DIR}/client_pch_test.cpp)
      target_link_libraries(client_pch_test PRIVATE GTest::gtest spdlog::spdlog)
      # The header is only reused under the flags it was built with.
      client_test_flags(client_pch_test)
      target_precompile_headers(client_pch_test PRIVATE
        <gtest/gtest.h> <spdlog/spdlog.h> <optional> <string_view> <unordered_map> <algorithm>)
    endif()
    if(NOT target STREQUAL "client_pch_test")
      target_precompile_headers(${target} REUSE_FROM client_pch_test)
    endif()
  elseif(kind STREQUAL "json")
    target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp>)
  elseif(kind STREQUAL "protobuf")
    target_precompile_headers(${target} PRIVATE <google/protobuf/message.h>
      <google/protobuf/generated_message_reflection.h> <google/protobuf/extension_set.h>)
  else()
    message(FATAL_ERROR "client_pch: unknown kind ${kind}")
  endif()
endfunction()

# Test code of a Debug tree is compiled without optimisation: a test file is assertions and
# fixtures, and -O1 doubles its compile time; the libraries under test keep the tree's -O1.
set(CLIENT_TEST_OPTIMIZE -O0 CACHE STRING "Optimisation of the test programs' own files in a Debug tree")

function(client_test_flags target)
  if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND CLIENT_TEST_OPTIMIZE)
    target_compile_options(${target} PRIVATE ${CLIENT_TEST_OPTIMIZE})
  endif()
endfunction()

# Every program that links the shared test support gets the test flags and shares the test
# header; called once all folders are read, so test folders added later need nothing of their own.
function(client_test_programs dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    get_target_property(libs ${t} LINK_LIBRARIES)
    if(t STREQUAL "test_support" OR (type STREQUAL "EXECUTABLE" AND libs AND "test_support" IN_LIST libs))
      client_test_flags(${t})
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        client_pch(${t} test)
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d ${subdirs})
    client_test_programs(${d})
  endforeach()
endfunction()

# The dependency graph the include check reads (scripts/check-deps): each target of the tree with
# its folder, the targets it declares and its own source files, written at configure time to
# <build>/dependency-graph.txt. client_module records its libraries and their test programs as
# declared (before the unity batches replace their files); every other target of the tree is
# recorded from its properties.
function(client_record_target name dir deps sources)
  set_property(GLOBAL APPEND PROPERTY CLIENT_RECORDED_TARGETS ${name})
  set_property(GLOBAL PROPERTY CLIENT_RECORD_DIR_${name} ${dir})
  set_property(GLOBAL PROPERTY CLIENT_RECORD_DEPS_${name} "${deps}")
  set_property(GLOBAL PROPERTY CLIENT_RECORD_SOURCES_${name} "${sources}")
endfunction()

function(client_record_other_targets dir)
  get_property(recorded GLOBAL PROPERTY CLIENT_RECORDED_TARGETS)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(t IN_LIST recorded OR t MATCHES "^(dep_|client_pch_)" OR
       NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|INTERFACE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(source_dir ${t} SOURCE_DIR)
    get_target_property(sources ${t} SOURCES)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(libs ${t} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(libs ${t} LINK_LIBRARIES)
    endif()
    set(files "")
    foreach(s ${sources})
      cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE s)
      if(s MATCHES "\\.(cpp|cc|h)$" AND EXISTS ${s})
        list(APPEND files ${s})
      endif()
    endforeach()
    if(NOT libs)
      set(libs "")
    endif()
    client_record_target(${t} ${source_dir} "${libs}" "${files}")
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d ${subdirs})
    client_record_other_targets(${d})
  endforeach()
endfunction()

# One line per target: name, folder, declared targets (comma separated), source files (comma
# separated); folders and files relative to the source tree. Outside libraries are left out.
function(client_write_dependency_graph)
  client_record_other_targets(${CMAKE_SOURCE_DIR})
  get_property(recorded GLOBAL PROPERTY CLIENT_RECORDED_TARGETS)
  set(content "")
  foreach(t ${recorded})
    get_property(dir GLOBAL PROPERTY CLIENT_RECORD_DIR_${t})
    get_property(deps GLOBAL PROPERTY CLIENT_RECORD_DEPS_${t})
    get_property(sources GLOBAL PROPERTY CLIENT_RECORD_SOURCES_${t})
    set(own "")
    foreach(d ${deps})
      string(REGEX REPLACE "^\\$<TARGET_NAME_IF_EXISTS:([^>]+)>$" "\\1" d "${d}")
      string(REGEX REPLACE "^\\$<LINK_ONLY:([^>]+)>$" "\\1" d "${d}")
      if(TARGET ${d} AND NOT d MATCHES "::" AND NOT d MATCHES "^dep_" AND NOT d IN_LIST own)
        list(APPEND own ${d})
      endif()
    endforeach()
    set(files "")
    foreach(s ${sources})
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${s})
      list(APPEND files ${rel})
    endforeach()
    file(RELATIVE_PATH rel_dir ${CMAKE_SOURCE_DIR} ${dir})
    if(rel_dir STREQUAL "")
      set(rel_dir ".")
    endif()
    list(JOIN own "," own)
    list(JOIN files "," files)
    string(APPEND content "${t}\t${rel_dir}\t${own}\t${files}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/dependency-graph.txt CONTENT "${content}")
endfunction()
