#pragma once

#include <filesystem>

namespace Engine {

/// Where the running program lies, with the files that the build puts beside it.
inline std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Engine
