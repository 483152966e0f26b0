#include "engine/host/folder_opener.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace Engine {

std::future<bool> Answered(bool isShown) {
    std::promise<bool> answer;
    answer.set_value(isShown);
    return answer.get_future();
}

std::future<bool> RunOpener(const std::string& program, const std::string& argument) {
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
    std::promise<bool> answer;
    std::future<bool> isShown = answer.get_future();
    // An opener may run for as long as the file manager that it starts, so it is waited for aside.
    std::thread([opener, answer = std::move(answer)]() mutable {
        int status = 0;
        const pid_t ended = waitpid(opener, &status, 0);
        // With no answer, as when something else has reaped it, it may well have worked.
        answer.set_value(ended < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    }).detach();
    return isShown;
}

} // namespace Engine
