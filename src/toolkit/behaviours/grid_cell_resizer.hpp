#pragma once

#include "toolkit/behaviours/grid_layout.hpp"

namespace UI {

/// Keeps a grid's cells as large as they can be, at their aspect, for so many rows and columns to fit.
class GridCellResizer final : public Engine::Component {
public:
    /// All are above 0.
    struct Settings {
        int rowsToFit = 1;
        int columnsToFit = 1;
        Vec2 aspectRatio{1};
    };

    GridCellResizer(GridLayout& gridLayout, Settings settings)
        : _gridLayout(gridLayout),
          _cells(settings.columnsToFit, settings.rowsToFit),
          _aspect(settings.aspectRatio.x / settings.aspectRatio.y) {}

private:
    void Update() override {
        if (_gridLayout) {
            const Vec2 room = (_gridLayout->InnerSize() - _gridLayout->Spacing() * (_cells - 1.0f)) / _cells;
            const float width = std::min(room.x, room.y * _aspect);
            _gridLayout->SetCellSize({width, width / _aspect});
        }
    }

    Ref<GridLayout> _gridLayout;
    Vec2 _cells;
    float _aspect;
};

} // namespace UI
