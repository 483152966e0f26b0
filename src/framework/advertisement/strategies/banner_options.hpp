#pragma once

#include "services/mediation/banner_position.hpp"
#include "engine/core/color.hpp"

namespace ExQiv::Advertisement {

struct BannerOptions {
    Services::BannerPosition position = Services::BannerPosition::BottomCenter;
    /// Painted behind the banner, across the screen.
    Color backgroundColor;
};

} // namespace ExQiv::Advertisement
