#pragma once

#include "framework/io/data_block.hpp"

namespace Gameplay::IO {

/// The player's progress and switches.
class GameData final : public ExQiv::IO::DataBlock {
public:
    /// The switches begin as older versions left them in the preference store.
    GameData();

    /// The saved block.
    static GameData& Get();

    void Describe(JsonFields& field) override;

    /// Restarts included.
    int startedLevels = 0;
    /// Only ever carried over from older versions.
    int completedLevels = 0;
    /// The index of the level to play.
    int currentLevel = 0;
    bool soundEnabled;
    bool vibrationEnabled;
    bool isFollowedAlmediaLink = false;
};

} // namespace Gameplay::IO
