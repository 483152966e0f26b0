/*
 * Reads the band timings and curves of both play modes from one JSON asset, with each mode's Read
 * taking its own section.
 */
#include "game/configs/gameplay_config.hpp"

#include "engine/assets/resources.hpp"

using Engine::Curve;

GameplayConfig GameplayConfig::Read(const Engine::JsonReader& json) {
    return {json.Get<Curve>("bandAttachAnimationEase"), json.Get<float>("stretchDuration"),
            json.Get<Curve>("bandCutAnimationEase"), json.Get<float>("cutDuration")};
}

CutGameplayConfig CutGameplayConfig::Read(const Engine::JsonReader& json) {
    // The shared fields lie in the same JSON object as the extra ones, so the base part is read
    // from it first.
    CutGameplayConfig config{GameplayConfig::Read(json), json.Get<float>("fastStretchDuration"),
                             json.Get<Curve>("tutorialCutAnimationEase")};
    // The current value, 0.5, serves as the fallback, so this key is optional.
    config.disabledBandOpacity = json.Get("disabledBandOpacity", config.disabledBandOpacity);
    return config;
}

GameplayConfigs GameplayConfigs::Load() {
    const Engine::JsonReader json = Engine::Resources::LoadJson("configs/gameplay.json");
    return {json.Get<GameplayConfig>("stretch"), json.Get<CutGameplayConfig>("cut")};
}
