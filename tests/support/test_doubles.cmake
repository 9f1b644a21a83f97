# The test host and the in-memory doubles, without GoogleTest: the test
# programs and the fuzz targets that run the table both stand on them.
if(NOT TARGET tc_test_doubles)
  add_library(tc_test_doubles STATIC
    ${CMAKE_CURRENT_LIST_DIR}/doubles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fake_lobby_link.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fake_winsock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_host.cpp
  )
  target_include_directories(tc_test_doubles PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(tc_test_doubles PUBLIC tc_platform tc_shared Qt6::Widgets)
endif()
