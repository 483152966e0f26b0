enable_testing()
include(GoogleTest)

# Mesa leaks at exit, so leaks are checked in the tests that don't draw.
set(drawing_tests "Gl*")
set(long_trials "DISABLED_Long/*")
gtest_discover_tests(cinch-tests TEST_FILTER -${drawing_tests}:${long_trials} NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
gtest_discover_tests(cinch-tests TEST_FILTER ${drawing_tests} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)

add_test(NAME Window
    COMMAND xvfb-run -a -s "-screen 0 1280x1200x24" ${PROJECT_SOURCE_DIR}/tests/window_test.sh ${PROJECT_SOURCE_DIR}/build/bin)
add_test(NAME Programs COMMAND ${PROJECT_SOURCE_DIR}/tests/programs_test.sh ${PROJECT_SOURCE_DIR}/build/bin)

# Only `ctest -C soak` knows these.
foreach(shard RANGE 15)
    add_test(NAME LongSoak.${shard} CONFIGURATIONS soak
        COMMAND cinch-tests --gtest_also_run_disabled_tests --gtest_filter=${long_trials})
    set_tests_properties(LongSoak.${shard} PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=16;GTEST_SHARD_INDEX=${shard}")
endforeach()

# The tests that need threads, without the game, so that a ThreadSanitizer build of them is quick.
cinch_program(cinch-thread-tests tests/threads
    USES framework local_services GTest::gmock_main PRECOMPILED precompiled_tests)
target_sources(cinch-thread-tests PRIVATE apps/launch/choose_services.cpp
    tests/support/ads_test.cpp tests/support/app_test.cpp tests/support/temporary_folder.cpp)
set_target_properties(cinch-thread-tests PROPERTIES EXCLUDE_FROM_ALL TRUE)
