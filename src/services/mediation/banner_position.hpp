/*
 * Names the two places on screen that a banner can take.
 */
#pragma once

namespace Services {

enum class BannerPosition { TopCenter, BottomCenter };

} // namespace Services
