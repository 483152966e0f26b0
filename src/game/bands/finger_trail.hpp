#pragma once

#include "engine/scene/component.hpp"

/// The streak that follows a swipe.
class FingerTrail final : public Engine::Component {
public:
    /// `lerpSpeed` is the share of its distance to the finger that the trail makes up in a second.
    explicit FingerTrail(float lerpSpeed) : _lerpSpeed(lerpSpeed) {}

    void SetPosition(Vec3 position);
    /// Moves this frame's share of the way to `position`.
    void Move(Vec3 position);
    void Enable();
    void Disable();

private:
    float _lerpSpeed;
};

/// A hidden trail at the top of the scene.
FingerTrail& MakeFingerTrail();
