/*
 * Plays named states, one at a time, by writing their curves to an object's properties. Each
 * property is a channel with a setter and a rest value, made by Bind or, for transforms, looked up
 * by name when a state is entered. Play and CrossFade go through Enter, and the app's animation
 * phase calls Advance; both use ApplyPose to write the channels. An event handler may change the
 * state or destroy the animator in mid-step, so Advance checks for both.
 */
#include "engine/animation/animator.hpp"

#include "engine/core/fatal_error.hpp"
#include "engine/core/time.hpp"
#include "engine/host/app.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

/// `path` is empty or ends in a slash.
GameObject* FindDescendant(GameObject& object, std::string_view path) {
    if (path.empty()) {
        return &object;
    }
    const std::size_t slash = path.find('/');
    for (GameObject* child : object.Children()) {
        // For "arm/hand/" this finds "arm" and goes on with "hand/". The first child with the name
        // is taken, without trying a later namesake.
        if (child->Name() == path.substr(0, slash)) {
            return FindDescendant(*child, path.substr(slash + 1));
        }
    }
    return nullptr;
}

Vec3 WithAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

} // namespace

Animator::Animator(AnimatorController controller) : _controller(std::move(controller)) {}

void Animator::Bind(const std::string& property, float restValue, std::function<void(float)> set) {
    _channels[property] = {std::move(set), restValue, restValue, restValue};
}

void Animator::AddBehaviour(const std::string& state, std::unique_ptr<StateBehaviour> behaviour) {
    _behaviours.emplace(state, std::move(behaviour));
}

void Animator::Play(const std::string& state, float normalizedTime) {
    Enter(state, normalizedTime, 0);
}

void Animator::CrossFade(const std::string& state, float seconds) {
    Enter(state, 0, seconds);
}

void Animator::Rebind() {
    ++_generation;
    _state = nullptr;
    // This keeps Advance from reading the null `_state`.
    _isFinished = true;
    for (auto& [property, channel] : _channels) {
        channel.set(channel.value = channel.rest);
    }
}

void Animator::OnEnable() {
    App::Current().AnimationPhase.Subscribe(*this, [this] { Advance(Time::DeltaTime()); });
}

void Animator::OnDisable() {
    App::Current().AnimationPhase.Unsubscribe(*this);
}

void Animator::BindTransforms() {
    for (const auto& [name, state] : _controller.states) {
        for (const auto& [property, curve] : state.curves) {
            // What is bound already stays, so a channel from Bind wins and a rest value is not
            // taken again from a moved object.
            if (!_channels.contains(property)) {
                BindTransform(property);
            }
        }
    }
}

void Animator::BindTransform(const std::string& property) {
    // "arm/position.x" splits into "arm/" and "position.x", with axis 0. Without a slash, npos + 1
    // is 0, so the path is empty and means the animator's own object.
    const std::string path = property.substr(0, property.rfind('/') + 1);
    const std::string_view field = std::string_view(property).substr(path.size());
    const Ref<GameObject> target = FindDescendant(Object(), path);
    const int axis = field.empty() ? -1 : field.back() - 'x';
    const std::string_view kind = target && axis >= 0 && axis < 3 ? field.substr(0, field.size() - 1) : "";

    if (kind == "position.") {
        Bind(property, target->LocalPosition()[axis],
             [=](float value) { target->SetLocalPosition(WithAxis(target->LocalPosition(), axis, value)); });
    } else if (kind == "scale.") {
        Bind(property, target->LocalScale()[axis],
             [=](float value) { target->SetLocalScale(WithAxis(target->LocalScale(), axis, value)); });
    } else if (kind == "rotation.") {
        // The setters for one object's axes share these angles. The reference stays valid because
        // a std::map does not move its entries when others are added.
        Vec3& angles = _angles[path] = EulerAngles(target->LocalRotation());
        Bind(property, angles[axis], [=, &angles](float value) {
            angles[axis] = value;
            target->SetLocalRotation(Euler(angles));
        });
    } else {
        throw FatalError(
            fmt::format("The animator of {} has no property \"{}\".", Object().Name(), property));
    }
}

void Animator::Enter(const std::string& state, float normalizedTime, float fadeSeconds) {
    const auto found = _controller.states.find(state);
    if (found == _controller.states.end()) {
        throw FatalError(fmt::format("The animator of {} has no state \"{}\".", Object().Name(), state));
    }
    BindTransforms();
    for (auto& [property, channel] : _channels) {
        // The last written value may itself be halfway through a fade, so a new fade starts there
        // without a jump.
        channel.fadeFrom = channel.value;
    }
    const AnimatorState* left = std::exchange(_state, &found->second);
    ++_generation;
    _time = normalizedTime * _state->duration;
    _fadeSeconds = fadeSeconds;
    _isFinished = false;
    ApplyPose();

    // Behaviours hear of the exit once the new state is set and posed. Playing the current state
    // again counts as leaving it too.
    if (left) {
        for (auto [entry, end] = _behaviours.equal_range(left->name); entry != end; ++entry) {
            entry->second->OnStateExit(*this, *left);
        }
    }
}

void Animator::Advance(float seconds) {
    if (_isFinished) {
        return;
    }
    const AnimatorState& state = *_state;
    const int generation = _generation;
    const float before = std::exchange(_time, _time + seconds);
    // A fade that is longer than the state keeps the steps coming until it is complete.
    _isFinished = _time > std::max(state.duration, _fadeSeconds);
    ApplyPose();

    for (const AnimatorState::Cue& event : state.events) {
        // The start of a step is included and its end is not: an event at 0.5 belongs to the step
        // from 0.5 to 0.6, not to the one before.
        if (event.time >= before && event.time < _time) {
            EventReached.Raise(event.name);
            if (!IsAlive() || _generation != generation) {
                return;
            }
        }
    }
    if (_time > state.duration && !state.next.empty()) {
        // With a duration of 1 and a time of 1.03, the next state starts at 0 and moves on by
        // 0.03, so a chain loses no time.
        const float surplus = _time - state.duration;
        Play(state.next);
        // Play itself adds one to the count; more means that a behaviour has changed the state
        // again, and the surplus is not for that one.
        if (IsAlive() && _generation == generation + 1) {
            Advance(surplus);
        }
    }
}

void Animator::ApplyPose() {
    // Without a fade the blend is 1, so the target applies at once.
    const float blend = _fadeSeconds > 0 ? Clamp01(_time / _fadeSeconds) : 1;
    for (auto& [property, channel] : _channels) {
        const auto curve = _state->curves.find(property);
        const float target = curve == _state->curves.end() ? channel.rest : curve->second.Evaluate(_time);
        channel.set(channel.value = Lerp(channel.fadeFrom, target, blend));
    }
}

} // namespace Engine
