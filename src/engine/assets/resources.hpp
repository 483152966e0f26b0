#pragma once

#include "engine/assets/json_reader.hpp"

#include <filesystem>
#include <string>

/// The files under the app's assets folder. Paths are relative to it, such as "configs/gameplay.json".
/// One that can't be read throws a `FatalError`.
namespace Engine::Resources {

/// The `assets` folder that stands nearest above the running program.
std::filesystem::path FindShippedAssets();

std::filesystem::path Path(const std::filesystem::path& asset);
bool Exists(const std::filesystem::path& asset);
std::string LoadText(const std::filesystem::path& asset);
JsonReader LoadJson(const std::filesystem::path& asset);

/// Reads a record from its JSON file; see `JsonReader::As`.
template <class T>
T Load(const std::filesystem::path& asset) {
    return LoadJson(asset).As<T>();
}

/// The bytes of a file anywhere on the machine.
std::string ReadFile(const std::filesystem::path& file);

} // namespace Engine::Resources
