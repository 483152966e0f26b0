#pragma once

#include "engine/ui/rect_transform.hpp"

namespace UI {

/// Gives its active children one size and sets them in rows from the top left, as many to a row as fit.
class GridLayout final : public Engine::Component {
public:
    GridLayout(Vec2 spacing, Margins padding) : _spacing(spacing), _padding(padding) {}

    Vec2 Spacing() const { return _spacing; }
    /// Its rectangle's size less the padding.
    Vec2 InnerSize() const { return _padding.Inside({Vec2(0), Rect().Size()}).Size(); }

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { _cellSize = size; }

private:
    void LateUpdate() override;

    Vec2 _spacing;
    Margins _padding;
    Vec2 _cellSize{100};
};

} // namespace UI
