# mironea_test(NAME name SOURCES ... LIBS ...): one GoogleTest executable, registered with CTest.
# Tests find the distribution folder and their fixtures through these definitions.
function(mironea_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${T_NAME} PRIVATE
    MIRONEA_DIST_DIR="${MIRONEA_DIST_DIR}"
    MIRONEA_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
