#pragma once

#include "game/level/game_mode.hpp"
#include "engine/render/sprite.hpp"

#include <vector>

namespace Engine {
class JsonReader;
}

namespace UI {

/// How the HUD shows each play mode.
class GameModeUIConfig final {
public:
    /// Every mode needs an entry.
    static GameModeUIConfig Read(const Engine::JsonReader& json);

    const Engine::Sprite& LevelTargetImage(Gameplay::GameMode gameMode) const;

private:
    struct Config {
        Gameplay::GameMode gameMode;
        Engine::Sprite levelTargetImage;
    };

    std::vector<Config> _configs;
};

} // namespace UI
