/*
 * Runs small shell scripts as the opener program and checks that the future stays pending while
 * the script runs, then tells whether it succeeded.
 */
#include "support/temporary_folder.hpp"
#include "engine/host/folder_opener.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

TEST(FolderOpenerTest, TheAnswerIsTheOpenersOwnAndComesWhenItEnds) {
    TemporaryFolder programs;
    struct Case {
        // The script's exit status decides: the first ends with 0 only if both of its tests hold,
        // the second with 3.
        const char* script;
        bool isShown;
    };
    // The address reaches the opener whole, as one argument.
    for (const auto& [script, isShown] :
         {Case{R"(sleep 0.4; [ "$#" = 1 ] && [ "$1" = "file:///a b; c" ])", true},
          {"sleep 0.4; exit 3", false}}) {
        SCOPED_TRACE(script);
        const std::filesystem::path opener = programs.Path() / "opener";
        programs.Write("opener", fmt::format("#!/bin/sh\n{}\n", script));
        chmod(opener.c_str(), 0700);
        std::future<bool> answer = Engine::RunOpener(opener.string(), "file:///a b; c");
        EXPECT_EQ(answer.wait_for(0s), std::future_status::timeout) << "the caller went on at once";
        ASSERT_EQ(answer.wait_for(10s), std::future_status::ready);
        EXPECT_EQ(answer.get(), isShown);
    }
    // A program that cannot be started gives false through the future, not an exception.
    EXPECT_FALSE(Engine::RunOpener((programs.Path() / "missing").string(), "file:///").get());
}

} // namespace
