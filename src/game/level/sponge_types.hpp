#pragma once

#include <array>
#include <string_view>

namespace Gameplay::Sponges {

/// The shapes a sponge comes in. A number in a name is the shape's turn in degrees.
enum class SpongeTypes {
    Rectangle,
    Square45,
    Hexagon,
    Circle,
    Eight,
    Pentagon180,
    Pentagon,
    Triangle180,
    Square,
    House,
    House180,
    Ellipse,
    Capsule,
    CustomFirst,
    Triangle,
    LongHexagon,
    House270,
    TriangleSmooth,
    Head,
    Head180,
    HouseLong,
};

/// The shapes' names in files and tools, in the order of their values.
inline constexpr auto SpongeTypeNames = std::to_array<std::string_view>({
    "Rectangle",   "Square45",    "Hexagon",  "Circle",         "Eight",   "Pentagon180", "Pentagon",
    "Triangle180", "Square",      "House",    "House180",       "Ellipse", "Capsule",     "CustomFirst",
    "Triangle",    "LongHexagon", "House270", "TriangleSmooth", "Head",    "Head180",     "HouseLong",
});

} // namespace Gameplay::Sponges
