/*
 * Keeps one unwrapped position and moves it either directly by a drag or by a glide to a whole
 * item. Both ways end in `SetPosition`, which tells the listeners. A drag kills the glide and
 * remembers where it began; its end chooses a destination and glides there. `ScrollTo` does the
 * same from code, but without raising `SelectionChanged`.
 */
#include "engine/ui/scroller.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Engine {
namespace {

constexpr float SnapSeconds = 0.3f;
/// In items a second.
constexpr float FlingSpeed = 0.5f;
/// A finger that has rested for this many seconds flings nothing.
constexpr double RestSeconds = 0.1;

} // namespace

void Scroller::ScrollTo(int index, float duration, Ease ease) {
    const int ahead = WrapIndex(index - _destination, _totalCount);
    _isDragging = false;
    // More than half the ring ahead is shorter backward: from 0 to item 4 of 5, ahead is 4, so it
    // glides to -1, which wraps to 4. An exact half goes forward.
    GlideTo(_destination + (2 * ahead > _totalCount ? ahead - _totalCount : ahead), duration, ease);
}

void Scroller::OnBeginDrag(const PointerEventData&) {
    _isDragging = _totalCount > 1;
    if (_isDragging) {
        _glide.Kill();
        _dragStartPosition = _position;
        _velocity = 0;
    }
}

void Scroller::OnDrag(const PointerEventData& eventData) {
    if (!_isDragging) {
        return;
    }
    // Negative because a finger moving left brings on the next item.
    const float itemsPerPixel = -1 / Rect().ScreenArea().Size().x;
    if (const float seconds = Time::UnscaledDeltaTime(); seconds > 0) {
        // Averaging with the previous speed evens out single jerky frames; a frame without
        // duration would divide by zero.
        _velocity = Lerp(_velocity, eventData.delta.x * itemsPerPixel / seconds, 0.5f);
    }
    _lastDragTime = Time::UnscaledNow();
    // Measured from the press, not summed from deltas, so rounding errors don't pile up.
    SetPosition(_dragStartPosition + (eventData.position.x - eventData.pressPosition.x) * itemsPerPixel);
}

void Scroller::OnEndDrag(const PointerEventData&) {
    // Already false when `ScrollTo` took over or the drag never started; the glide is then left
    // alone.
    if (!std::exchange(_isDragging, false)) {
        return;
    }
    float destination = std::round(_position);
    if (std::abs(_velocity) > FlingSpeed && Time::UnscaledNow() - _lastDragTime < RestSeconds) {
        // At 1.2 a fast forward fling goes to 2, where rounding would return to 1.
        destination = _velocity > 0 ? std::ceil(_position) : std::floor(_position);
    }
    GlideTo(static_cast<int>(destination), SnapSeconds, Ease::OutCubic);
    SelectionChanged.Raise(WrapIndex(_destination, _totalCount));
}

void Scroller::GlideTo(int destination, float duration, Ease ease) {
    // An old glide would go on writing the position against the new one.
    _glide.Kill();
    _destination = destination;
    if (duration <= 0) {
        SetPosition(static_cast<float>(destination));
        return;
    }
    _glide = TweenBetween(*this, _position, static_cast<float>(destination), duration,
                          [this](float position) { SetPosition(position); })
                 .With(ease)
                 .Realtime();
}

void Scroller::SetPosition(float position) {
    _position = position;
    ValueChanged.Raise(position);
}

} // namespace Engine
