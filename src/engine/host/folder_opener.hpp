#pragma once

#include <filesystem>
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

/// Runs `program` with `argument` as its one argument, which no shell reads, and its output thrown away.
/// The answer comes when the program ends: whether it ran and ended well. The caller never waits for it.
std::future<bool> RunOpener(const std::string& program, const std::string& argument);

} // namespace Engine
