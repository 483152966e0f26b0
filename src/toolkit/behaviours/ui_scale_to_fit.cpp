/*
 * Looks at each late update for a new first child or a changed size, and only then scales the
 * child and moves it to the rectangle's screen position.
 */
#include "toolkit/behaviours/ui_scale_to_fit.hpp"

#include "engine/core/debug.hpp"

void UIScaleToFit::LateUpdate() {
    const std::vector<GameObject*> children = Object().Children();
    const Ref<RectTransform> child = children.empty() ? nullptr : children.front()->Find<RectTransform>();
    const Vec2 growth = Rect().Size() - _lastParentSize;
    // The length is squared, so a change below 0.00001 units does not count.
    const bool hasChanged = child != _childRect || glm::dot(growth, growth) >= 1e-10f;
    _childRect = child;
    if (_childRect && hasChanged) {
        _lastParentSize = Rect().Size();
        Fit();
    }
}

void UIScaleToFit::Fit() {
    const Vec2 childSize = _childRect->Size();
    if (childSize.x == 0 || childSize.y == 0) {
        Engine::Debug::LogWarning("Child size is zero, cannot match scale.");
        return;
    }
    // A rectangle of 200 by 100 and a child of 100 by 100 give a scale of 2 by 1.
    _childRect->Object().SetLocalScale(Vec3(Rect().Size() / childSize, 1));
    _childRect->SetScreenPosition(Rect().ScreenPosition());
}
