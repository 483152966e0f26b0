#pragma once

#include "engine/animation/animator_controller.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class Animator;

/// Code that a state carries; see `Animator::AddBehaviour`.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    /// The animator has left `state` for another.
    virtual void OnStateExit(Animator& animator, const AnimatorState& state) = 0;
};

/// Moves its object and that object's descendants by the states of an `AnimatorController`, on game time
/// and while it is enabled. A property that the current state does not move has its rest value: the one
/// that it had when the animator first played.
class Animator final : public Component {
public:
    explicit Animator(AnimatorController controller);

    /// Lets the curves named `property` drive something other than a transform. Call it before playing.
    void Bind(const std::string& property, float restValue, std::function<void(float)> set);
    void AddBehaviour(const std::string& state, std::unique_ptr<StateBehaviour> behaviour);

    /// Takes the pose of `state` at once and plays on from there; at 1 the state is already finished.
    void Play(const std::string& state, float normalizedTime = 0);
    /// Plays `state` from its start, blending into it from the present pose.
    void CrossFade(const std::string& state, float seconds);
    /// Returns to the rest values and to no state, without telling any behaviour.
    void Rebind();

    /// Null before the first `Play` and after `Rebind`.
    const AnimatorState* CurrentState() const { return _state; }

    /// Raised with an event's name when the state's time passes it.
    Event<std::string> EventReached;

private:
    struct Channel {
        std::function<void(float)> set;
        float rest = 0;
        float value = 0;
        float fadeFrom = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void BindTransforms();
    void BindTransform(const std::string& property);
    void Enter(const std::string& state, float normalizedTime, float fadeSeconds);
    void Advance(float seconds);
    void ApplyPose();

    AnimatorController _controller;
    std::map<std::string, Channel> _channels;
    /// By object path. A rotation does not give back the angles that it was made from.
    std::map<std::string, Vec3> _angles;
    std::multimap<std::string, std::unique_ptr<StateBehaviour>> _behaviours;

    const AnimatorState* _state = nullptr;
    float _time = 0;
    float _fadeSeconds = 0;
    bool _isFinished = true;
    /// Counts the changes of state, so that a step notices when a handler has made one.
    int _generation = 0;
};

} // namespace Engine
