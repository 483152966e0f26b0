#pragma once

#include "game/level/level.hpp"
#include "engine/assets/json_reader.hpp"

/// The text of a level.json; docs/level-format.md describes it. The pictures are no part of it.
namespace Gameplay::LevelJson {

/// Throws a `FatalError` that names the field which is missing, unknown or out of range.
Level::Parameters Read(const Engine::JsonReader& json);

/// A line for each field and each band, and none for an optional field that has its default.
std::string Write(const Level::Parameters& level);

} // namespace Gameplay::LevelJson
