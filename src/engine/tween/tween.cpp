#include "engine/tween/tween.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/store.hpp"
#include "engine/tween/tween_player.hpp"

namespace Engine {
namespace {

std::shared_ptr<TweenState> MakeState(Lifetime owner) {
    auto state = std::make_shared<TweenState>();
    state->owner = std::move(owner);
    return state;
}

template <class Field, class Value>
void SetField(const std::shared_ptr<TweenState>& state, Field TweenState::* field, Value value) {
    if (state) {
        (*state).*field = std::move(value);
    }
}

void JumpToEnd(std::shared_ptr<TweenState> state) {
    if (state && state->IsActive() && state->loops != Forever) {
        Debug::Guarded([&] { state->Seek(state->FullDuration()); });
    }
}

} // namespace

Tween::Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {
    Static<TweenPlayer>().Add(_state);
}

Tween::Tween(const Owner& owner, float duration, std::function<void(float)> apply)
    : Tween(MakeState(owner.GetLifetime())) {
    _state->duration = std::max(duration, 0.0f);
    _state->apply = std::move(apply);
    With(Ease::OutQuad);
}

Tween Tween::With(Ease ease) const {
    SetField(_state, &TweenState::ease, [ease](float t) { return Evaluate(ease, t); });
    return *this;
}

Tween Tween::With(Curve curve) const {
    SetField(_state, &TweenState::ease,
             [curve = std::move(curve)](float t) { return curve.Evaluate(t * curve.EndTime()); });
    return *this;
}

Tween Tween::Realtime(bool realtime) const {
    SetField(_state, &TweenState::realtime, realtime);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    SetField(_state, &TweenState::delay, seconds);
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
    SetField(_state, &TweenState::loops, count);
    SetField(_state, &TweenState::loopType, type);
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    SetField(_state, &TweenState::onUpdate, std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    SetField(_state, &TweenState::onComplete, std::move(action));
    return *this;
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

float Tween::FullDuration() const {
    return _state ? _state->FullDuration() : 0;
}

void Tween::Kill() const {
    SetField(_state, &TweenState::owner, Lifetime());
}

void Tween::Complete() const {
    JumpToEnd(_state);
}

Wait Tween::operator co_await() const {
    return WaitWhile([tween = *this] { return tween.IsActive(); });
}

Sequence::Sequence(const Owner& owner) : Tween(MakeState(owner.GetLifetime())) {}

Sequence Sequence::Append(const Tween& tween) const {
    _state->lastAppendTime = _state->duration;
    return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
    _state->lastAppendTime = _state->duration;
    _state->duration += seconds;
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(_state->lastAppendTime, tween);
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (tween._state) {
        tween._state->isPart = true;
        _state->parts.push_back({time, tween._state});
        _state->duration = std::max(_state->duration, time + tween.FullDuration());
    }
    return *this;
}

void KillTweens(const Owner& owner) {
    for (const auto& state : Static<TweenPlayer>().OwnedBy(owner)) {
        state->owner = {};
    }
}

void CompleteTweens(const Owner& owner) {
    for (const auto& state : Static<TweenPlayer>().OwnedBy(owner)) {
        JumpToEnd(state);
    }
}

} // namespace Engine
