#pragma once

#include "engine/storage/scratch_folder.hpp"

#include <string>

/// A new, empty folder that goes with this object.
class TemporaryFolder final {
public:
    const std::filesystem::path& Path() const { return _folder.Path(); }

    void Write(const std::filesystem::path& file, const std::string& text) const;
    std::string Read(const std::filesystem::path& file) const;

private:
    Engine::ScratchFolder _folder;
};
