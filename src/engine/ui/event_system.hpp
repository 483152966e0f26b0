#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

#include <string>
#include <vector>

namespace Engine {

/// Something that would answer a tap on the centre of `area`, which is in pixels.
struct Widget {
    std::string name;
    Area area;
};

/// Hands the finger's presses, clicks and drags to the UI, before the frame's updates. Without one the UI
/// is only a picture; of several, the oldest works.
class EventSystem final : public Component {
public:
    /// The one that works, or null.
    static EventSystem* Current();

    /// The objects whose graphics catch a touch at `pixel`, the topmost first.
    std::vector<GameObject*> RaycastAll(Vec2 pixel) const;

    /// All that can be tapped now, the topmost first: nothing hidden, locked, covered or off the screen.
    std::vector<Widget> TappableWidgets() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Route();
    void Press();
    void Move();
    void Release();
    void EndPress();
    bool IsStillPressed() const;
    bool HasStrayed() const;

    PointerEventData _pointer;
    Ref<GameObject> _pressed;
    Ref<GameObject> _dragged;
    bool _isDragging = false;
};

} // namespace Engine
