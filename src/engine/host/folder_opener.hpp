#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <string>

namespace Engine {

/// A folder that the system has been asked to show, and its answer, which may come much later: whether
/// anything took the folder.
struct FolderOpening {
    std::filesystem::path folder;
    std::future<bool> isShown;
};

/// An answer that is known at once.
std::future<bool> Answered(bool isShown);

/// Runs `work` on a thread of its own that nobody joins. Throws `std::system_error` when the system has no
/// thread to give.
using StartAside = std::function<void(std::function<void()> work)>;
void StartDetached(std::function<void()> work);

/// Runs `program` with `argument` as its one argument, which no shell reads, and its output thrown away.
/// The answer comes when the program ends: whether it ran and ended well. The program is waited for aside,
/// so the caller goes on at once; only when no thread can be started does the caller wait for it.
std::future<bool> RunOpener(const std::string& program, const std::string& argument,
                            const StartAside& startAside = StartDetached);

} // namespace Engine
