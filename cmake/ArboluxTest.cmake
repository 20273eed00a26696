# arbolux_add_test(<name> SOURCES <files...> LIBS <targets...>)
# Adds a GoogleTest executable linked with the shared test main, which points
# HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, TMP and TEMP at a fresh temporary
# directory and sets ARBOLUX_TEST_DATA, ARBOLUX_SOURCE_DIR and QT_QPA_PLATFORM=offscreen,
# and registers every test case with CTest.
function(arbolux_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} arbolux_testsupport GTest::gtest)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60)
endfunction()
