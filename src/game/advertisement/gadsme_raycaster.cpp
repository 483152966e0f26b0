/*
 * Follows one press at a time, with `_touchedPlacement` as the state. While it is empty, each
 * frame looks for a new press on an ad; once it is set, each frame checks that press until it
 * clicks, drifts away or ends.
 */
#include "game/advertisement/gadsme_raycaster.hpp"

#include "toolkit/extensions/input_helper.hpp"
#include "toolkit/extensions/layers.hpp"
#include "services/in_game_ads/ad_placement.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"

namespace Gameplay::Advertisement::Gadsme {

using namespace Engine;

GadsmeRaycaster::GadsmeRaycaster(Camera& camera, float maxSqrCancelDistance)
    : _camera(camera), _maxSqrCancelDistance(maxSqrCancelDistance) {}

void GadsmeRaycaster::Update() {
    if (_touchedPlacement) {
        ObserveButtonHold();
    } else {
        ObserveButtonDown();
    }
}

void GadsmeRaycaster::ObserveButtonDown() {
    if (!Input::PointerWentDown() || InputHelper::IsPointerOverUIElement()) {
        return;
    }
    if (const auto hit = Raycast()) {
        // Stays fixed during the press, so drift is measured from the start and slow sliding adds
        // up.
        _touchPosition = hit->point;
        _touchedPlacement = hit->collider->Object();
    }
}

void GadsmeRaycaster::ObserveButtonHold() {
    const bool isCorrect = IsHitCorrect();
    // The frame of the release must still hit the ad.
    if (isCorrect && Input::PointerWentUp()) {
        if (auto* placement = _touchedPlacement->Find<Services::AdPlacement>();
            placement && placement->clickInteraction) {
            placement->Interact();
        }
    }
    // Comes after the click, which needs the reference. A press once dropped is not resumed by
    // sliding back.
    if (!isCorrect || !Input::IsPointerHeld()) {
        _touchedPlacement = nullptr;
    }
}

std::optional<RaycastHit> GadsmeRaycaster::Raycast() const {
    return Physics::Raycast(_camera->ScreenPointToRay(Input::PointerPosition()), Layers::Gadsme);
}

bool GadsmeRaycaster::IsHitCorrect() const {
    const auto hit = Raycast();
    if (!hit || &hit->collider->Object() != _touchedPlacement.Get()) {
        return false;
    }
    const Vec3 drift = hit->point - _touchPosition;
    // Compares squares, which saves a root: a limit of 0.04 allows a drift of 0.2.
    return glm::dot(drift, drift) <= _maxSqrCancelDistance;
}

} // namespace Gameplay::Advertisement::Gadsme
