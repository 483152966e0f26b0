/*
 * Turns level names into paths under one root and reads and writes the files there. `PathOf`
 * checks the name for each path built from a folder name, while `FolderOf` checks finished picture
 * paths by where they lead. `Load` joins the level's text with the pictures that exist beside it,
 * and `Save` does the reverse, with `level.json` written last. Writing goes through `Replace`,
 * which makes the folder first.
 */
#include "game/level/level_files.hpp"

#include "game/level/level_json.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/fatal_error.hpp"
#include "engine/render/texture.hpp"
#include "engine/storage/safe_file.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Gameplay::LevelFiles {
namespace {

namespace Resources = Engine::Resources;

constexpr const char* Root = "levels";
constexpr const char* Catalog = "levels/levels.json";
constexpr const char* LevelFile = "level.json";
constexpr const char* StampFile = "stamp.svg";
constexpr const char* TargetFile = "target.svg";

std::string AssetOf(const std::string& folder, const char* file) {
    return fmt::format("{}/{}", PathOf(folder), file);
}

std::string IfPresent(const std::string& asset) {
    return Resources::Exists(asset) ? asset : "";
}

void Replace(const std::string& asset, std::string_view text) {
    const std::filesystem::path file = Resources::Path(asset);
    std::filesystem::create_directories(file.parent_path());
    Engine::SafeFile::Write(file, text);
}

void ReplacePicture(const std::string& asset, std::string_view svg) {
    Replace(asset, svg);
    // The reload has to follow the write, or it would pick up the old picture.
    Engine::Texture::Reload(asset);
}

void CopyPicture(const std::string& from, const std::string& to) {
    // An empty path means no picture and leaves a file already in the folder alone. Equal paths
    // mean that the picture is in its place, as it is after `Load` from the same folder.
    if (!from.empty() && from != to) {
        ReplacePicture(to, Resources::LoadText(from));
    }
}

} // namespace

std::filesystem::path FolderOf(const std::string& picture) {
    // Both paths are resolved before they are compared, so `levels/../music/a.svg` counts as lying
    // in `music`. The weak form also accepts a path whose end doesn't exist yet.
    const std::filesystem::path root = std::filesystem::weakly_canonical(Resources::Path(Root));
    const std::filesystem::path folder =
        std::filesystem::weakly_canonical(Resources::Path(picture)).parent_path();
    // The paths are compared part by part, and the folder lies inside when the whole root was
    // matched. A plain text prefix would let `levels2` pass for `levels`.
    if (std::ranges::mismatch(root, folder).in1 != root.end()) {
        throw std::runtime_error(fmt::format("{} lies outside the levels' folder.", picture));
    }
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error(fmt::format("There is no folder for {}: save the level first.", picture));
    }
    return folder;
}

std::vector<std::string> LoadCatalog() {
    std::vector<std::string> folders;
    for (const Engine::JsonReader& entry : Resources::LoadJson(Catalog).Items()) {
        folders.push_back(entry.As<std::string>());
        // A bad entry stops the load and is not skipped, since skipping it would shift the IDs of
        // the levels after it.
        if (!IsFolderName(folders.back())) {
            entry.Fail("is not the name of a level's folder");
        }
    }
    return folders;
}

void SaveCatalog(const std::vector<std::string>& folders) {
    Replace(Catalog, Engine::Json(folders).dump(2) + "\n");
}

std::vector<std::string> Folders() {
    std::vector<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Path(Root))) {
        const std::string name = entry.path().filename();
        // The name is tested first because `AssetOf` throws for a bad one, and the catalog file
        // itself lies in this folder with a dot in its name.
        if (IsFolderName(name) && Resources::Exists(AssetOf(name, LevelFile))) {
            folders.push_back(name);
        }
    }
    // A directory is listed in no fixed order.
    std::ranges::sort(folders);
    return folders;
}

bool IsFolderName(std::string_view name) {
    // The empty name needs its own test, as `all_of` is true for it. The `unsigned char` matters
    // because `std::isalnum` is undefined for negative values.
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

std::string PathOf(const std::string& folder) {
    if (!IsFolderName(folder)) {
        throw Engine::FatalError("\"" + folder + "\" is no level name: use letters, digits, '_' and '-'");
    }
    return fmt::format("{}/{}", Root, folder);
}

std::string StampOf(const std::string& folder) {
    return AssetOf(folder, StampFile);
}

std::string TargetOf(const std::string& folder) {
    return AssetOf(folder, TargetFile);
}

Level::Parameters Load(const std::string& folder) {
    Level::Parameters level = LevelJson::Read(Resources::LoadJson(AssetOf(folder, LevelFile)));
    // The picture paths come from the folder, whatever the level's text says.
    level.stamp = IfPresent(AssetOf(folder, StampFile));
    level.target = IfPresent(AssetOf(folder, TargetFile));
    return level;
}

void Save(const std::string& folder, const Level::Parameters& level) {
    const std::string asset = AssetOf(folder, LevelFile);
    const std::string text = LevelJson::Write(level);
    // A level that could not be loaded again must not replace one that can.
    LevelJson::Read(Engine::JsonReader::FromText(text, asset));
    // With the pictures first, a failed copy leaves the old `level.json` in place, and a new
    // folder without one is not listed by `Folders`.
    CopyPicture(level.stamp, AssetOf(folder, StampFile));
    CopyPicture(level.target, AssetOf(folder, TargetFile));
    Replace(asset, text);
}

std::string SaveTarget(const std::string& folder, std::string_view svg) {
    const std::string asset = AssetOf(folder, TargetFile);
    ReplacePicture(asset, svg);
    return asset;
}

} // namespace Gameplay::LevelFiles
