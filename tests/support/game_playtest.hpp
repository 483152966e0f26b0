#pragma once

#include "playtest/driver.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>

namespace Gameplay {
class GameplayController;
struct NodesPair;
} // namespace Gameplay

/// A test of the whole game, played by the driver in a data folder of its own. The game starts with the
/// first `Run` or `Game`, so set `remote`, `services` and the save before that.
class GamePlaytest : public testing::Test {
protected:
    GamePlaytest();

    /// Runs lines of a script, and returns what they print. A line that fails throws.
    std::string Run(const std::string& script);
    Playtest::Driver& Game();

    /// After either, the next `Run` starts the game anew on the same folder.
    void Kill() { _driver.reset(); }
    void Close();

    /// Makes the level order these folders of assets/levels/.
    void UseLevels(const std::vector<std::string>& folders);
    /// Turns off, through `remote`, all that would come between the player and the levels.
    void PlayUndisturbed();

    static Gameplay::GameplayController& Controller();
    /// Of the level that is being played.
    static const std::vector<Gameplay::NodesPair>& Pairs();
    /// Drags along a pair's line, `offset` away from it.
    void DragAlong(int pair, Vec3 offset = Vec3(0));

    /// The save file as it is on disk.
    Json Save() const;
    int SavedLevelIndex() const;
    /// The parameters of each event of that name that a service was sent in this run.
    std::vector<Json> Events(const std::string& name, const std::string& service = "analytics") const;
    /// Every line of events.jsonl.
    std::vector<Json> AllEvents() const;

    bool CanTap(const std::string& widget) const;
    /// Whether a message of this run's log contains `text`.
    bool WasLogged(const std::string& text) const;
    void ForgetLog() { _log = decltype(_log)(); }

    TemporaryFolder data;
    Playtest::Options options;
    /// Written as remote.json and services.json at each start, unless null.
    Json remote;
    Json services;

private:
    std::ostringstream _output;
    std::vector<std::string> _log;
    std::optional<Playtest::Driver> _driver;
};
