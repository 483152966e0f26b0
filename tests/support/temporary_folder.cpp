#include "support/temporary_folder.hpp"

#include "engine/assets/resources.hpp"

#include <cstdlib>
#include <fstream>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "cinch-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Can't make " + pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& file, const std::string& text) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << text;
}

std::string TemporaryFolder::Read(const std::filesystem::path& file) const {
    return Engine::Resources::ReadFile(_path / file);
}
