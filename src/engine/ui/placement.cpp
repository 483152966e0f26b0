/*
 * Scales the UI to the screen and measures placed rectangles in pixels; the placement made in
 * `Screen` is the root that other placements multiply onto.
 */
#include "engine/ui/placement.hpp"

#include "engine/host/app.hpp"
#include "engine/host/clear_screen.hpp"

namespace Engine {
namespace {

Vec2 ScreenPixels() {
    return glm::max(App::Current().GetHost().ScreenSize(), 1);
}

} // namespace

float UiScale() {
    const Vec2 scales = ClearScreenSize() / ReferenceScreen;
    // The tighter axis decides: 1080 x 2400 pixels give min(1, 1.25) = 1.
    return std::min(scales.x, scales.y);
}

Area Intersection(const Area& a, const Area& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Areas apart collapse to a point or a line: 0..10 and 20..30 give 20..20.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

Placement Placement::Screen() {
    const float scale = UiScale();
    return {{Vec2(0), ScreenPixels() / scale}, {scale, 0, 0, 0, scale, 0, 0, 0, 1}};
}

float Placement::PixelsPerUnit() const {
    return std::sqrt(std::abs(glm::determinant(glm::mat2(toScreen))));
}

Area Placement::ScreenArea() const {
    const Vec2 half = area.Size() / 2.0f;
    // Each half side adds its absolute reach: a 100 x 100 square turned by 45 degrees reaches 35.4
    // + 35.4 = 70.7.
    const Vec2 reach = glm::abs(Vec2(toScreen[0]) * half.x) + glm::abs(Vec2(toScreen[1]) * half.y);
    const Vec2 center = ToScreen(area.Center());
    return {center - reach, center + reach};
}

} // namespace Engine
