#pragma once

#include "engine/core/color.hpp"

#include <string>
#include <vector>

namespace Engine {

/// Lengths are in units of the UI.
struct TextStyle {
    float size = 48;
    Color color = Colors::Black;
    /// Where the text stands in its rectangle: one of `Anchor`.
    Vec2 alignment{0.5f};
    /// When off, only a line feed begins a new line.
    bool wraps = true;
    /// A text that does not fit shrinks, down to this fraction of `size`.
    float minScale = 0.5f;
    float outlineWidth = 0;
    Color outlineColor = Colors::Black;
};

/// A text broken into lines, at the largest size at which it fits its room.
struct TextLayout {
    struct Line {
        std::string text;
        /// As a multiple of `fontSize`.
        float width = 0;
    };

    std::vector<Line> lines;
    float fontSize = 0;
    /// It does not fit even at its smallest.
    bool overflows = false;

    static TextLayout Fit(const std::string& text, const TextStyle& style, Vec2 room);

    Vec2 Size() const;
    /// From the top of the text.
    float Baseline(int line) const;
};

} // namespace Engine
