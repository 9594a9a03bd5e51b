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

# mironea_fuzz(NAME name SOURCES ... LIBS ...): a libFuzzer target, built only with -DMIRONEA_FUZZ=ON
# (and clang; scripts/fuzz sets both up).
function(mironea_fuzz)
  if(NOT MIRONEA_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()

# mironea_screen_test(NAME name [SCRIPT script] [SCREEN WxH] [OPENBOX] [TIMEOUT seconds]): runs SCRIPT.sh
# (default NAME.sh) beside the calling CMakeLists.txt against the distribution folder, on an X server
# of its own with a screen of SCREEN (default 800x600), under the openbox window manager when OPENBOX
# is given, one screen test at a time. They test X11: a Wayland desktop around them is not used.
function(mironea_screen_test)
  cmake_parse_arguments(S "OPENBOX" "NAME;SCRIPT;SCREEN;TIMEOUT" "" ${ARGN})
  if(NOT S_TIMEOUT)
    set(S_TIMEOUT 180)
  endif()
  if(NOT S_SCRIPT)
    set(S_SCRIPT ${S_NAME})
  endif()
  if(NOT S_SCREEN)
    set(S_SCREEN 800x600)
  endif()
  set(window_manager none)
  if(S_OPENBOX)
    set(window_manager openbox)
  endif()
  # -noreset: the server keeps what a test set up (monitors) when its last client leaves.
  add_test(NAME screen_${S_NAME}
    COMMAND env -u WAYLAND_DISPLAY MIRONEA_TEST_WM=${window_manager}
            xvfb-run -a -s "-noreset -screen 0 ${S_SCREEN}x24" bash ${CMAKE_CURRENT_SOURCE_DIR}/${S_SCRIPT}.sh
            ${MIRONEA_DIST_DIR} $<TARGET_FILE_DIR:scenecheck>)
  set_tests_properties(screen_${S_NAME} PROPERTIES RUN_SERIAL TRUE TIMEOUT ${S_TIMEOUT})
endfunction()
