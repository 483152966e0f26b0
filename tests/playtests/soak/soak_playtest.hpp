#pragma once

#include "support/game_playtest.hpp"

/// The share of a trial that one test takes on, so that a trial's tests can run side by side.
struct Shard {
    bool isLong;
    int index;
    int count;

    static std::vector<Shard> All(bool isLong, int count);
};

/// A trial that tries to break the game. It has a short form, and a long one for `./test soak`.
class SoakPlaytest : public GamePlaytest, public testing::WithParamInterface<Shard> {
protected:
    /// The files of a data folder, by name.
    using Files = std::map<std::string, std::string>;

    static int ByForm(int inShort, int inLong) { return GetParam().isLong ? inLong : inShort; }
    /// This test's share of the numbers from 0 up to `count`.
    static std::vector<int> ShareOf(int count);

    /// Every shipped remote default, changed so that each feature interrupts as often as it can.
    Json EverythingOn();
    /// What a player leaves behind who has met every feature.
    Files PlayFarAhead();

    /// Ends the game, and leaves only `files` in its folder.
    void StartOverWith(const Files& files = {});

    /// Wins a level, and expects the save file to know.
    void ExpectToAdvance();
};

/// The long form is disabled so that only those who ask for it wait for it.
#define INSTANTIATE_SOAK(Trial, shortShards, longShards)                                                     \
    INSTANTIATE_TEST_SUITE_P(Short, Trial, testing::ValuesIn(Shard::All(false, shortShards)));               \
    INSTANTIATE_TEST_SUITE_P(DISABLED_Long, Trial, testing::ValuesIn(Shard::All(true, longShards)))
