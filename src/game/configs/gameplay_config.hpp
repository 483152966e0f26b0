#pragma once

#include "engine/tween/curve.hpp"

/// How bands move in a play mode; times are seconds.
struct GameplayConfig {
    Engine::Curve bandAttachAnimationEase;
    float stretchDuration = 0;
    Engine::Curve bandCutAnimationEase;
    float cutDuration = 0;

    static GameplayConfig Read(const Engine::JsonReader& json);
};

struct CutGameplayConfig : GameplayConfig {
    /// For the bands that a level begins with.
    float fastStretchDuration = 0;
    Engine::Curve tutorialCutAnimationEase;
    float disabledBandOpacity = 0.5f;

    static CutGameplayConfig Read(const Engine::JsonReader& json);
};

struct GameplayConfigs {
    GameplayConfig stretch;
    CutGameplayConfig cut;

    static GameplayConfigs Load();
};
