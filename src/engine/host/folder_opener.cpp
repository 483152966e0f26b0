#include "engine/host/folder_opener.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>
#include <thread>

extern char** environ;

namespace Engine {
namespace {

/// Waits for the opener to end, and reaps it.
bool HasShown(pid_t opener) {
    int status = 0;
    pid_t ended = 0;
    do {
        ended = waitpid(opener, &status, 0);
    } while (ended < 0 && errno == EINTR);
    // With no answer, as when something else has reaped it, it may well have worked.
    return ended < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace

std::future<bool> Answered(bool isShown) {
    std::promise<bool> answer;
    answer.set_value(isShown);
    return answer.get_future();
}

void StartDetached(std::function<void()> work) {
    std::thread(std::move(work)).detach();
}

std::future<bool> RunOpener(const std::string& program, const std::string& argument,
                            const StartAside& startAside) {
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string name = program, address = argument;
    char* arguments[] = {name.data(), address.data(), nullptr};
    pid_t opener = 0;
    const int failure = posix_spawnp(&opener, name.c_str(), &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);

    if (failure != 0) {
        return Answered(false);
    }
    // Shared, so that the answer outlives a thread that could not be started.
    const auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> isShown = answer->get_future();
    // An opener may run for as long as the file manager that it starts, so it is waited for aside.
    try {
        startAside([opener, answer] { answer->set_value(HasShown(opener)); });
    } catch (const std::system_error&) {
        // A late answer rather than none, and no opener left unreaped.
        answer->set_value(HasShown(opener));
    }
    return isShown;
}

} // namespace Engine
