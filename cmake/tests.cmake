enable_testing()
include(GoogleTest)

# Mesa leaks at exit, so leaks are checked in the tests that don't draw.
set(drawing_tests "Gl*")
gtest_discover_tests(cinch-tests TEST_FILTER -${drawing_tests} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
gtest_discover_tests(cinch-tests TEST_FILTER ${drawing_tests} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)

add_test(NAME Window
    COMMAND xvfb-run -a -s "-screen 0 1280x1200x24" ${PROJECT_SOURCE_DIR}/tests/window_test.sh ${PROJECT_SOURCE_DIR}/build/bin)
