#pragma once

#include "engine/scene/component.hpp"

/// Spins its object about its own axes, by so many degrees at every fixed step.
class RotationBehaviour final : public Engine::Component {
public:
    explicit RotationBehaviour(Vec3 anglePerTick) : _turn(Engine::Euler(anglePerTick)) {}

private:
    void FixedUpdate() override {
        Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * _turn));
    }

    Quat _turn;
};
