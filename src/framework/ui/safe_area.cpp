/*
 * Expresses the usable part of the screen as anchors, fractions of the parent, and sets the pixel
 * offsets to zero. While enabled it recomputes them in each layout phase, and a changed margin is
 * applied at once.
 */
#include "framework/ui/safe_area.hpp"

#include "toolkit/extensions/transforms.hpp"
#include "engine/host/app.hpp"
#include "engine/ui/graphic.hpp"

namespace ExQiv::UI::Areas {

using Engine::App;

void SafeArea::OnEnable() {
    ResetRect();
    Rebuild();
    App::Current().LayoutPhase.Subscribe(*this, &SafeArea::Rebuild);
}

void SafeArea::OnDisable() {
    App::Current().LayoutPhase.Unsubscribe(*this);
}

void SafeArea::SetOffset(float& offset, float pixels) {
    offset = pixels;
    Rebuild();
}

void SafeArea::SetAreaAlpha(float alpha) {
    if (_areaImage) {
        _areaImage->SetAlpha(alpha);
    }
    Rebuild();
}

void SafeArea::ResetRect() {
    _parent = Object().Parent();
    Extensions::ResetTransform(Object());
    Rect().SetPivot(Anchor::Center);
}

void SafeArea::Rebuild() {
    // A margin set while disabled is only stored; `OnEnable` applies it.
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (Object().Parent() != _parent.Get()) {
        ResetRect();
    }
    SetLayoutHorizontal();
    SetLayoutVertical();
}

// On a screen 1000 wide, an area from 50 to 950 gives anchors 0.05 and 0.95. The other axis keeps
// its values.
void SafeArea::LayOutAlong(int axis) {
    const Vec2 screen = App::Current().GetHost().ScreenSize();
    // A screen without extent would mean a division by zero.
    if (screen[axis] == 0) {
        return;
    }
    const Engine::Area area = _offsets.Inside(App::Current().SafeArea());
    const auto along = [axis](Vec2 point, float value) {
        point[axis] = value;
        return point;
    };
    RectTransform& rect = Rect();
    rect.SetAnchors(along(rect.AnchorMin(), area.min[axis] / screen[axis]),
                    along(rect.AnchorMax(), area.max[axis] / screen[axis]));
    rect.SetOffsets(along(rect.OffsetMin(), 0), along(rect.OffsetMax(), 0));
}

} // namespace ExQiv::UI::Areas
