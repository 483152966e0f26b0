#pragma once

#include "engine/physics/physics.hpp"
#include "engine/scene/component.hpp"

namespace Engine {
class Camera;
}

namespace Gameplay::Advertisement::Gadsme {

/// Turns a tap on an ad in the scene into its click. A finger that slides is playing, not tapping.
class GadsmeRaycaster final : public Engine::Component {
public:
    /// `maxSqrCancelDistance` is how far, squared and in world units, the finger may drift on the ad.
    GadsmeRaycaster(Engine::Camera& camera, float maxSqrCancelDistance);

private:
    void Update() override;

    void ObserveButtonDown();
    void ObserveButtonHold();
    std::optional<Engine::RaycastHit> Raycast() const;
    bool IsHitCorrect() const;

    Ref<Engine::Camera> _camera;
    float _maxSqrCancelDistance;
    Vec3 _touchPosition{0};
    /// Empty while no press is being followed.
    Ref<GameObject> _touchedPlacement;
};

} // namespace Gameplay::Advertisement::Gadsme
