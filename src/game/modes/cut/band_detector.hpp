#pragma once

#include "engine/scene/game_object.hpp"

class Band;

/// Finds the band that a swipe passes through: it must come from beside the band, enter it, and leave it
/// in about the same direction. That may take several frames of one touch.
class BandDetector final {
public:
    /// The distance between the rays along a move.
    static constexpr float RayStep = 0.1f;
    /// The least cosine between the way in and the way out.
    static constexpr float MinDotDetection = 0.8f;

    explicit BandDetector(GameObject& camera) : _camera(camera) {}

    /// Follows one frame's move, and returns the band that it has just left, if any.
    Ref<Band> TryGetBand(Vec3 prevTouchPos, Vec3 currentTouchPos);
    /// At the end of a touch.
    void Reset();

    /// The band that the camera sees at a point of the level, or null.
    GameObject* BandAt(Vec3 point) const;

private:
    bool IsValidDetection(Vec3 currentTouchPos) const;

    Ref<GameObject> _camera;
    Ref<GameObject> _detectedBand;
    Vec3 _bandDetectedPosition{0};
    Vec3 _bandDetectedDirection{0};
    bool _touchAreaDetected = false;
};
