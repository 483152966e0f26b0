/*
 * Loads a target image for each of two game modes from JSON and finds it again by mode.
 */
#include "game/screens/game_mode_ui_config.hpp"

#include "engine/assets/json_reader.hpp"

namespace UI {

using Gameplay::GameMode;

GameModeUIConfig GameModeUIConfig::Read(const Engine::JsonReader& json) {
    GameModeUIConfig config;
    for (const auto& [mode, name] : {std::pair(GameMode::Stretch, "stretch"), {GameMode::Cut, "cut"}}) {
        config._configs.push_back(
            {mode, Engine::Sprite::Load(json[name].Get<std::string>("level_target_image"))});
    }
    return config;
}

const Engine::Sprite& GameModeUIConfig::LevelTargetImage(GameMode gameMode) const {
    // The search has no fallback, so `gameMode` must be one of the modes that `Read` lists.
    return std::ranges::find(_configs, gameMode, &Config::gameMode)->levelTargetImage;
}

} // namespace UI
