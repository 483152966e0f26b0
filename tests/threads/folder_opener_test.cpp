/*
 * Runs small shell scripts as the opener program and checks the future that RunOpener returns:
 * true when the script succeeds, false when it fails or is missing. The scripts sleep first, which
 * shows whether the caller waited for them. LeavesNoChild then checks that the process was reaped.
 */
#include "support/temporary_folder.hpp"
#include "engine/host/folder_opener.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

class FolderOpenerTest : public testing::Test {
protected:
    /// A program that runs `script` in the shell.
    std::string Opener(const std::string& script) {
        // Each call overwrites the same file, so the tests wait for one answer before they make
        // the next opener.
        programs.Write("opener", fmt::format("#!/bin/sh\n{}\n", script));
        const std::filesystem::path opener = programs.Path() / "opener";
        // A newly written file is not executable, and the script could not be started without
        // this.
        chmod(opener.c_str(), 0700);
        return opener.string();
    }

    /// Whether every program that the test started has been reaped.
    static bool LeavesNoChild() { return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }

    TemporaryFolder programs;
};

TEST_F(FolderOpenerTest, TheAnswerIsTheOpenersOwnAndComesWhenItEnds) {
    struct Case {
        const char* script;
        bool isShown;
    };
    // The address reaches the opener whole, as one argument.
    for (const auto& [script, isShown] :
         {Case{R"(sleep 0.4; [ "$#" = 1 ] && [ "$1" = "file:///a b; c" ])", true},
          {"sleep 0.4; exit 3", false}}) {
        SCOPED_TRACE(script);
        std::future<bool> answer = Engine::RunOpener(Opener(script), "file:///a b; c");
        EXPECT_EQ(answer.wait_for(0s), std::future_status::timeout) << "the caller went on at once";
        // An assertion, since get() would block on an answer that never comes.
        ASSERT_EQ(answer.wait_for(10s), std::future_status::ready);
        EXPECT_EQ(answer.get(), isShown);
        EXPECT_TRUE(LeavesNoChild());
    }
    EXPECT_FALSE(Engine::RunOpener((programs.Path() / "missing").string(), "file:///").get());
}

TEST_F(FolderOpenerTest, ASignalWhileWaitingIsNoAnswer) {
    struct sigaction heard{}, before{};
    // An empty handler, because an ignored signal would not interrupt the wait and the default
    // action would end the process.
    heard.sa_handler = [](int) {};
    // Without SA_RESTART, the signal breaks off the wait.
    sigaction(SIGUSR1, &heard, &before);
    // Has to start before SIGUSR1 is blocked below: a new thread inherits the signal mask of the
    // thread that makes it.
    std::future<bool> answer = Engine::RunOpener(Opener("sleep 0.4; exit 3"), "file:///");

    // The signal goes to the one thread that does not block it: the one that waits.
    sigset_t usr1;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &usr1, nullptr);
    // Lets the other thread enter its wait, while the opener still has about 0.3 seconds to sleep.
    std::this_thread::sleep_for(100ms);
    kill(getpid(), SIGUSR1);
    ASSERT_EQ(answer.wait_for(10s), std::future_status::ready);
    EXPECT_FALSE(answer.get()) << "the opener failed";
    EXPECT_TRUE(LeavesNoChild());

    // The handler belongs to the whole process and the mask to this thread, so both are put back
    // for later tests.
    pthread_sigmask(SIG_UNBLOCK, &usr1, nullptr);
    sigaction(SIGUSR1, &before, nullptr);
}

TEST_F(FolderOpenerTest, WithoutAThreadTheCallerWaitsForTheAnswer) {
    // Acts like a system that has no thread to give: it throws and never calls the function.
    const Engine::StartAside noThread = [](const std::function<void()>&) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    for (const bool isShown : {true, false}) {
        std::future<bool> answer =
            Engine::RunOpener(Opener(isShown ? "sleep 0.2" : "sleep 0.2; exit 3"), "file:///", noThread);
        // Ready without any waiting, so RunOpener itself must have sat through the 0.2 seconds.
        ASSERT_EQ(answer.wait_for(0s), std::future_status::ready);
        EXPECT_EQ(answer.get(), isShown);
        EXPECT_TRUE(LeavesNoChild());
    }
}

} // namespace
