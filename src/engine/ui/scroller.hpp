#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace Engine {

/// `index` brought into 0..`count` - 1, as on a ring. Without any items it stays as it is.
constexpr int WrapIndex(int index, int count) {
    return count > 0 ? (index % count + count) % count : index;
}

/// Turns sideways drags into a position on a ring of items, where 1.5 is halfway from the second to the
/// third. A drag across the rectangle's width moves it by one item; let go, it snaps to the nearest, or to
/// the next after a fling. The position does not jump at the seam, so it may lie outside the items.
class Scroller final : public Component, public IDragHandler {
public:
    Event<float> ValueChanged;
    /// A drag has ended, and the scroller is on its way to this item.
    Event<int> SelectionChanged;

    /// A single item can't be dragged.
    void SetTotalCount(int count) { _totalCount = count; }

    /// The shorter way round. It takes the scroller from a finger that is dragging it.
    void ScrollTo(int index, float duration, Ease ease);

private:
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    void GlideTo(int destination, float duration, Ease ease);
    void SetPosition(float position);

    int _totalCount = 0;
    float _position = 0;
    /// Where it rests, or will.
    int _destination = 0;
    Tween _glide;

    bool _isDragging = false;
    float _dragStartPosition = 0;
    /// In items a second.
    float _velocity = 0;
    double _lastDragTime = 0;
};

} // namespace Engine
