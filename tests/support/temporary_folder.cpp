/*
 * Writes and reads files under the folder, making missing parents first; an absolute path, by the
 * rule of operator/, replaces the folder.
 */
#include "support/temporary_folder.hpp"

#include "engine/assets/resources.hpp"

#include <fstream>

void TemporaryFolder::Write(const std::filesystem::path& file, const std::string& text) const {
    std::filesystem::create_directories((Path() / file).parent_path());
    std::ofstream(Path() / file, std::ios::binary) << text;
}

std::string TemporaryFolder::Read(const std::filesystem::path& file) const {
    return Engine::Resources::ReadFile(Path() / file);
}
