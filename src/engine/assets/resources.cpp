/*
 * Finds and reads files for the engine. Path puts an asset under the current app's assets folder;
 * LoadText and LoadJson go through it and end in ReadFile, which throws when it can't open the
 * file. FindShippedAssets needs no app: it climbs from the program's folder.
 */
#include "engine/assets/resources.hpp"

#include "engine/core/fatal_error.hpp"
#include "engine/host/app.hpp"
#include "engine/host/program_folder.hpp"

#include <fstream>
#include <sstream>

namespace Engine::Resources {

std::filesystem::path FindShippedAssets() {
    // From /opt/game/bin it tries /opt/game/bin/assets, then /opt/game/assets. The root is its own
    // parent, so the loop must stop there.
    for (auto folder = ProgramFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets")) {
            return folder / "assets";
        }
    }
    throw FatalError("There is no assets folder above " + ProgramFolder().string());
}

std::filesystem::path Path(const std::filesystem::path& asset) {
    return App::Current().Settings().assetsFolder / asset;
}

bool Exists(const std::filesystem::path& asset) {
    std::error_code ignored;
    return std::filesystem::exists(Path(asset), ignored);
}

std::string LoadText(const std::filesystem::path& asset) {
    return ReadFile(Path(asset));
}

JsonReader LoadJson(const std::filesystem::path& asset) {
    return JsonReader::FromFile(Path(asset));
}

std::string ReadFile(const std::filesystem::path& file) {
    std::error_code ignored;
    const std::ifstream stream(file, std::ios::binary);
    // On Linux a directory can be opened as a stream, so it is ruled out separately.
    if (!stream || std::filesystem::is_directory(file, ignored)) {
        throw FatalError(file.string() + ": can't be read");
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

} // namespace Engine::Resources
