#pragma once

#include "engine/ui/rect_transform.hpp"

namespace Engine {
class Graphic;
}

namespace ExQiv::UI::Areas {

/// Keeps its rectangle over the part of the screen that no notch covers, less four offsets in pixels. Its
/// parent fills the screen.
class SafeArea final : public Engine::Component {
public:
    /// `areaImage` is a picture of the area, for `ShowArea`.
    explicit SafeArea(Ref<Engine::Graphic> areaImage = {}) : _areaImage(areaImage) {}

    float LeftOffset() const { return _offsets.left; }
    float BottomOffset() const { return _offsets.bottom; }
    float RightOffset() const { return _offsets.right; }
    float TopOffset() const { return _offsets.top; }
    void SetLeftOffset(float pixels) { SetOffset(_offsets.left, pixels); }
    void SetBottomOffset(float pixels) { SetOffset(_offsets.bottom, pixels); }
    void SetRightOffset(float pixels) { SetOffset(_offsets.right, pixels); }
    void SetTopOffset(float pixels) { SetOffset(_offsets.top, pixels); }

    // Both run in every frame, since the window may be resized.
    void SetLayoutHorizontal() { LayOutAlong(0); }
    void SetLayoutVertical() { LayOutAlong(1); }

    void ShowArea() { SetAreaAlpha(1); }
    void HideArea() { SetAreaAlpha(0); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetOffset(float& offset, float pixels);
    void SetAreaAlpha(float alpha);
    void ResetRect();
    void Rebuild();
    void LayOutAlong(int axis);

    Ref<Engine::Graphic> _areaImage;
    Margins _offsets;
    Ref<GameObject> _parent;
};

} // namespace ExQiv::UI::Areas
