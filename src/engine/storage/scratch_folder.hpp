#pragma once

#include <filesystem>

namespace Engine {

/// A new, empty folder among the system's temporary files, which goes with this object.
class ScratchFolder final {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Engine
