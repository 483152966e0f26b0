#include "engine/storage/scratch_folder.hpp"

#include <cstdlib>

namespace Engine {

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "cinch-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Can't make " + pattern);
    }
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Engine
