/*
 * Places the active children anew at each late update, moving a corner rightwards and wrapping
 * when the next cell would pass the inner width.
 */
#include "toolkit/behaviours/grid_layout.hpp"

namespace UI {

void GridLayout::LateUpdate() {
    // Lets a row that fits exactly survive rounding.
    constexpr float slack = 0.01f;
    Vec2 corner{0};
    for (GameObject* child : Object().Children()) {
        auto* cell = child->Find<RectTransform>();
        if (!cell || !child->IsActive()) {
            continue;
        }
        // With cells 100 wide, spacing 10 and a width of 210, the second cell ends at 210 and
        // stays; the third would end at 320 and wraps.
        if (corner.x > 0 && corner.x + _cellSize.x > InnerSize().x + slack) {
            corner = {0, corner.y + _cellSize.y + _spacing.y};
        }
        const Vec2 center = Vec2(_padding.left, _padding.top) + corner + _cellSize / 2.0f;
        cell->SetPivot(Anchor::Center).At(Anchor::TopLeft, {center.x, -center.y}, _cellSize);
        corner.x += _cellSize.x + _spacing.x;
    }
}

} // namespace UI
