/*
 * Lists, loads and saves assets for the editor's tools, and keeps no state of its own between
 * calls.
 */
#include "devtools/editor/assets_helper.hpp"

#include "engine/assets/resources.hpp"
#include "engine/storage/json_text.hpp"
#include "engine/storage/safe_file.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Gameplay::Utilities::AssetsHelper {
namespace {

namespace Resources = Engine::Resources;

constexpr int TrialWidth = 16;
constexpr std::size_t NumbersPerLine = 20;

bool IsListOfNumbers(const Engine::Json& json) {
    return json.is_array() && !json.empty() && std::ranges::all_of(json, &Engine::Json::is_number);
}

// Breaks the line before every index divisible by `NumbersPerLine`: 45 numbers give rows of 20, 20
// and 5.
std::string InRows(const Engine::Json& numbers) {
    std::string text = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        text += fmt::format("{}{}{}", i == 0 ? "" : ",", i % NumbersPerLine == 0 ? "\n  " : " ",
                            numbers[i].dump());
    }
    return text + "\n]";
}

} // namespace

std::vector<std::string> GetAssetsAtPath(const std::string& path) {
    std::vector<std::string> assets;
    // With an error code, a folder that can't be opened gives an empty range instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Path(path), missing)) {
        if (entry.is_regular_file()) {
            assets.push_back(path / entry.path().filename());
        }
    }
    // Directory iteration has no defined order.
    std::ranges::sort(assets);
    return assets;
}

Engine::TexturePtr LoadPicture(const std::string& asset) {
    // The result is dropped. This runs for its exception, before the texture is reloaded.
    Engine::Bitmap::Decode(Resources::LoadText(asset), TrialWidth, asset);
    Engine::Texture::Reload(asset);
    return Engine::Texture::Load(asset);
}

void SaveJson(const std::filesystem::path& asset, std::string_view json) {
    // Parsing comes first, so malformed text throws before the asset is touched.
    const Engine::Json value = Engine::ParseJson(json);
    Engine::SafeFile::Write(Resources::Path(asset),
                            (IsListOfNumbers(value) ? InRows(value) : Engine::IndentedText(value)) + "\n");
}

} // namespace Gameplay::Utilities::AssetsHelper
