#pragma once

#include "engine/core/math.hpp"

// What a component derives from to be told about the finger. A touch goes to the nearest object, from the
// graphic that caught it upward, that has a handler of the kind.
namespace Engine {

/// In screen pixels.
struct PointerEventData {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last frame.
    Vec2 delta{0};
};

class IPointerPressHandler {
public:
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
    /// When the finger lifts, wherever it is then, or when a drag takes it over.
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;

protected:
    ~IPointerPressHandler() = default;
};

class IPointerClickHandler {
public:
    /// The finger went down and came up on this object, and dragged nothing in between.
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;

protected:
    ~IDragHandler() = default;
};

} // namespace Engine
