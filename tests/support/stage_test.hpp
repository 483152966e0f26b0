/*
 * Sets up a stage with recorded haptics and loaded game data on top of a running app. The members
 * are initialised in the order they are declared, so `stage` has to stay after `root`, which it is
 * built on, and after the haptics and game data.
 */
#pragma once

#include "support/app_test.hpp"
#include "support/recording_haptics.hpp"
#include "game/io/game_data.hpp"
#include "game/sponge/sponges_settings.hpp"
#include "game/stage/stage.hpp"
#include "framework/io/persistence.hpp"

/// A test with the stage's set pieces and no level controller.
class StageTest : public AppTest {
protected:
    static Gameplay::IO::GameData& LoadGameData() {
        Persistence::Load();
        return Gameplay::IO::GameData::Get();
    }

    std::vector<std::string> PlayedSounds() const {
        std::vector<std::string> names;
        // Keeps the host's order and its repeats.
        for (const auto& sound : host.sounds) {
            names.push_back(sound.name);
        }
        return names;
    }

    RecordingHaptics& haptics = RecordingHaptics::Provide();
    Gameplay::IO::GameData& gameData = LoadGameData();
    GameObject& root = GameObject::Create("Root");
    Gameplay::Stage stage = Gameplay::MakeStage(root, Gameplay::SpongesSettings::Instance());
};
