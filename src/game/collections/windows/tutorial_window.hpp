#pragma once

#include "game/collections/windows/common_window.hpp"

namespace CardsCollections::Views {

/// Dims all but one widget, and points at it.
class TutorialWindow final : public CommonWindow {
public:
    TutorialWindow(WindowShell shell, RectTransform& highlightedRoot, RectTransform& pointer)
        : CommonWindow(std::move(shell)), _highlightedRoot(highlightedRoot), _pointer(pointer) {}

    /// Borrows the widget from its parent until `Hide`.
    void Show(RectTransform& highlightedObject);
    void Hide();

private:
    void LateUpdate() override { Follow(); }
    /// Keeps the widget where it would be at home, also when the screen changes its size.
    void Follow();

    Ref<RectTransform> _highlightedRoot;
    Ref<RectTransform> _pointer;
    Ref<GameObject> _highlightedObject;
    Ref<GameObject> _oldParent;
    int _oldIndex = 0;
};

TutorialWindow& MakeTutorialWindow(GameObject& parent);

} // namespace CardsCollections::Views
