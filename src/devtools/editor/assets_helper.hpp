#pragma once

#include "engine/render/texture.hpp"

#include <string>
#include <vector>

/// The assets as a designer's tools see them: they may be missing, broken or about to change.
namespace Gameplay::Utilities::AssetsHelper {

/// The asset paths of the files in a folder of the assets, sorted; none when there is no such folder.
std::vector<std::string> GetAssetsAtPath(const std::string& path);

/// Throws at once for a picture that would otherwise fail only when it is drawn.
Engine::TexturePtr LoadPicture(const std::string& asset);

/// Replaces a JSON asset, laid out for reading.
void SaveJson(const std::filesystem::path& asset, std::string_view json);

} // namespace Gameplay::Utilities::AssetsHelper
