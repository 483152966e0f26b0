#pragma once

#include "engine/scene/component.hpp"

#include <optional>

namespace Engine {

/// Shows the graphics on and under its object, over the scene and in the order of the hierarchy. Disabling
/// it hides them and lets touches through, while their components run on.
class Canvas final : public Component {
public:
    /// A higher order lies on top. Without one, a canvas inside another is drawn in its place there.
    explicit Canvas(std::optional<int> sortOrder = {}) : _sortOrder(sortOrder) {}

    std::optional<int> SortOrder() const { return _sortOrder; }
    void SetSortOrder(std::optional<int> sortOrder) { _sortOrder = sortOrder; }

private:
    /// Moves the object to `UiLayer`, and gives it a rectangle if it has none.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::optional<int> _sortOrder;
};

} // namespace Engine
