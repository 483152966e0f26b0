#pragma once

#include "engine/ui/rect_transform.hpp"

/// Scales its first child, on each axis by itself, to fill its own rectangle. It does so when it gets that
/// child and whenever its own size changes.
class UIScaleToFit final : public Engine::Component {
private:
    void LateUpdate() override;
    void Fit();

    Ref<RectTransform> _childRect;
    Vec2 _lastParentSize{0};
};
