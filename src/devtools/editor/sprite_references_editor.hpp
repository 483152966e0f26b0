#pragma once

#include "engine/core/math.hpp"

#include <string>

namespace LevelEditor {

/// A picture laid over the table to trace a shape from. It is no part of the level.
struct SpriteReferencesEditor {
    static constexpr const char* ReferencesPath = "editor/references";

    /// An asset path; empty for none.
    std::string referenceSprite;
    Vec2 position{0};
    /// At 1 it is as wide as a level's own pictures.
    float scale = 1;

    void Reset() { *this = {}; }
};

} // namespace LevelEditor
