/*
 * Samples a finger's move with camera rays and remembers, between calls, whether the touch has
 * been beside a band, which band it then entered, where and in what direction. The band is given
 * back at the first later sample that hits none, if the way from the entry to the finger keeps
 * near the entry direction. This state lasts until `Reset`, which has to come between touches.
 */
#include "game/modes/cut/band_detector.hpp"

#include "game/bands/band.hpp"
#include "toolkit/extensions/layers.hpp"
#include "toolkit/extensions/vectors.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

using Engine::Normalized;

Ref<Band> BandDetector::TryGetBand(Vec3 prevTouchPos, Vec3 currentTouchPos) {
    // A move of 0.25 gives 3 + 2 = 5 samples, at 0, 0.2, 0.4, 0.6 and 0.8 of the way. The end is
    // left to the next move, and a still finger gets two.
    const float samples = std::ceil(glm::distance(prevTouchPos, currentTouchPos) / RayStep) + 2;
    for (float sample = 0; sample < samples; ++sample) {
        const Vec3 point = Engine::Lerp(prevTouchPos, currentTouchPos, sample / samples);
        GameObject* band = BandAt(point);
        if (!band && _detectedBand) {
            const Ref<GameObject> left = std::exchange(_detectedBand, {});
            return IsValidDetection(currentTouchPos) ? left->Find<Band>() : nullptr;
        }
        if (!band) {
            _touchAreaDetected = true;
        } else if (_touchAreaDetected && !_detectedBand) {
            _detectedBand = band;
            _bandDetectedPosition = Extensions::WithY(point, currentTouchPos.y);
            _bandDetectedDirection = Normalized(currentTouchPos - prevTouchPos);
        }
    }
    return {};
}

void BandDetector::Reset() {
    _touchAreaDetected = false;
    // Otherwise the next touch, wherever it began, could cut the band on which this one ended.
    _detectedBand = {};
}

GameObject* BandDetector::BandAt(Vec3 point) const {
    const Vec3 eye = _camera->Position();
    const auto hit = Engine::Physics::Raycast({eye, Normalized(point - eye)}, Layers::Band);
    return hit ? hit->collider->Object().Parent() : nullptr;
}

bool BandDetector::IsValidDetection(Vec3 currentTouchPos) const {
    return glm::dot(_bandDetectedDirection, Normalized(currentTouchPos - _bandDetectedPosition)) >=
           MinDotDetection;
}
