#pragma once

#include "engine/core/action.hpp"
#include "engine/core/math.hpp"
#include "engine/routines/routine.hpp"
#include "engine/tween/curve.hpp"
#include "engine/tween/ease.hpp"

#include <memory>
#include <type_traits>

namespace Engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int Forever = -1;

/// A handle to a value that changes over time. A tween plays from the frame in which it is made, out-quad
/// and on game time unless told otherwise, and ends with its owner. An empty or ended handle ignores
/// every call. Awaiting a tween resumes when it has completed or been killed.
class Tween {
public:
    Tween() = default;

    /// Calls `apply` every frame with the eased progress, which ends at 1.
    Tween(const Owner& owner, float duration, std::function<void(float)> apply);

    Tween With(Ease ease) const;
    /// The curve's whole length is stretched over the duration.
    Tween With(Curve curve) const;
    Tween Realtime(bool realtime = true) const;
    /// Waited once, before the first loop.
    Tween Delay(float seconds) const;
    /// Each way of a yoyo counts as a loop.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    /// The delay and all loops.
    float FullDuration() const;

    /// Stops where it is, without `OnComplete`.
    void Kill() const;
    /// Jumps to the end and calls `OnComplete`. An endless tween has no end and plays on.
    void Complete() const;

    Wait operator co_await() const;

protected:
    explicit Tween(std::shared_ptr<TweenState> state);

private:
    friend class Sequence;
    std::shared_ptr<TweenState> _state;
};

/// Tweens on one time line, played as one tween. What is added must be newly made.
class Sequence final : public Tween {
public:
    explicit Sequence(const Owner& owner);

    /// Adds at the end.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// Adds at the time at which the last appended part begins.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
};

/// Moves a value from `from` to `to`, handing each step to `set`.
template <class T, class Setter>
Tween TweenBetween(const Owner& owner, T from, std::type_identity_t<T> to, float duration, Setter set) {
    return Tween(owner, duration, [=](float t) { set(Lerp(from, to, t)); });
}

/// Moves a value to `to` from what `get` returns when the tween begins, that is after any delay.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
Tween TweenTo(const Owner& owner, Getter get, Setter set, std::type_identity_t<T> to, float duration) {
    return Tween(owner, duration, [=, from = T(), begun = false](float t) mutable {
        if (!std::exchange(begun, true)) {
            from = get();
        }
        set(Lerp(from, to, t));
    });
}

/// Moves a property of its owner: `TweenProperty(band, &Band::FadeProgress, &Band::SetFadeProgress, 0,
/// 0.2f)`.
template <class Target, class Getter, class Setter>
Tween TweenProperty(Target& target, Getter get, Setter set,
                    std::decay_t<std::invoke_result_t<Getter, Target&>> to, float duration) {
    return TweenTo(
        target, [&target, get] { return (target.*get)(); },
        [&target, set](const auto& value) { (target.*set)(value); }, to, duration);
}

void KillTweens(const Owner& owner);
void CompleteTweens(const Owner& owner);

} // namespace Engine

using Engine::LoopType;
