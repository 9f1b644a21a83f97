# Helpers shared by every folder's CMakeLists.

# tc_library(name SOURCES ... LIBS ...): one static library a subsystem.
function(tc_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_LIBS})
endfunction()

# tc_test(name SOURCES ... LIBS ...): a GoogleTest program, each TEST run by CTest
# headless. tests/support provides main(), which also sets the environment
# the tests need (CTest's ENVIRONMENT list does not survive test discovery).
function(tc_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE tc_test_support ${A_LIBS})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endfunction()

# tc_fuzz(name SOURCE file LIBS ... CORPUS dir): a libFuzzer target when
# TABLECLIENT_FUZZ is on (clang); otherwise a replay program that runs the
# seed corpus and the regression files under CTest.
function(tc_fuzz name)
  cmake_parse_arguments(A "" "SOURCE" "LIBS;CORPUS" ${ARGN})
  if(TABLECLIENT_FUZZ)
    add_executable(${name} ${A_SOURCE})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${A_LIBS})
  else()
    add_executable(${name}_replay ${A_SOURCE} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    set_target_properties(${name}_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    target_link_libraries(${name}_replay PRIVATE ${A_LIBS})
    set(dirs)
    foreach(d IN LISTS A_CORPUS)
      list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${d})
    endforeach()
    add_test(NAME fuzz_replay.${name} COMMAND ${name}_replay ${dirs})
  endif()
endfunction()

# tc_bench(name SOURCES ... LIBS ...): a Google Benchmark program.
function(tc_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${A_LIBS})
endfunction()

# tc_subdirs(): add every immediate subfolder that has a CMakeLists.txt.
macro(tc_subdirs)
  file(GLOB _tc_children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _tc_children)
  foreach(_tc_child IN LISTS _tc_children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_tc_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_tc_child}/CMakeLists.txt)
      add_subdirectory(${_tc_child})
    endif()
  endforeach()
endmacro()
