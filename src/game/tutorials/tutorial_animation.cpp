/*
 * Swings a band between its normal look and a red, parting one. A routine folds the running time
 * into the curve's span each frame, and Pose derives both the colours and the cut shape from that
 * single time.
 */
#include "game/tutorials/tutorial_animation.hpp"

#include "game/bands/band.hpp"
#include "engine/core/time.hpp"
#include "engine/render/material.hpp"

namespace {

constexpr Color TargetBandColor{1, 0, 0, 1};
constexpr const char* DarkColor = "_DarkColor";
constexpr const char* LightColor = "_LightColor";

// Runs up to `length` and back: with a length of 2, the times 1, 2, 3 and 4 give 1, 2, 1 and 0. A
// length of 0 gives 0, as fmod by zero has no usable result.
float PingPong(float time, float length) {
    return length > 0 ? length - std::abs(std::fmod(time, 2 * length) - length) : 0;
}

} // namespace

TutorialAnimation::TutorialAnimation(Engine::Curve bandCutAnimationEase)
    : _bandCutAnimationEase(std::move(bandCutAnimationEase)) {}

void TutorialAnimation::Animate(Band& band) {
    _currentBand = band;
    // Read before the routine starts, since it overwrites both on the material.
    _darkColor = band.BandMaterial().GetColor(DarkColor);
    _lightColor = band.BandMaterial().GetColor(LightColor);
    _animateBandRoutine = StartRoutine(*this, AnimateBand());
}

void TutorialAnimation::Dispose() {
    _animateBandRoutine.Stop();
    if (_currentBand) {
        Pose(0);
    }
}

Routine TutorialAnimation::AnimateBand() {
    for (float tutorialTime = 0; _currentBand;) {
        tutorialTime += Engine::Time::DeltaTime();
        Pose(PingPong(tutorialTime, _bandCutAnimationEase.EndTime()));
        co_await NextFrame();
    }
}

void TutorialAnimation::Pose(float time) const {
    // The test also keeps a curve of no length from dividing by zero.
    AnimateColor(time > 0 ? time / _bandCutAnimationEase.EndTime() : 0);
    AnimateMesh(time);
}

void TutorialAnimation::AnimateColor(float redness) const {
    _currentBand->BandMaterial()
        .SetColor(DarkColor, Engine::Lerp(_darkColor, TargetBandColor, redness))
        .SetColor(LightColor, Engine::Lerp(_lightColor, TargetBandColor, redness));
}

void TutorialAnimation::AnimateMesh(float time) const {
    _currentBand->SetCutBlendShapeProgress(_bandCutAnimationEase.Evaluate(time));
}
