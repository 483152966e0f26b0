#pragma once

#include "framework/io/json_fields.hpp"

/// What the three offers to skip a level have in common.
struct LevelSkipOfferConfig {
    bool enabled = false;
    /// The first level number with the offer.
    int startsAfterLevel = 0;
    int skipAfterLosesCount = 0;
    /// Whether only the first skips are free. Otherwise all are.
    bool progressionEnabled = false;

    bool Applies(int levelNumber, int losses) const {
        return enabled && levelNumber >= startsAfterLevel && losses >= skipAfterLosesCount;
    }

protected:
    void DescribeWhen(JsonFields& field) {
        field("enabled", enabled);
        field("startsAfterLevel", startsAfterLevel);
        field("skipAfterLosesCount", skipAfterLosesCount);
    }
};

/// Skips without asking while that is free, and asks for a video after that.
struct AutoLevelSkipConfig : LevelSkipOfferConfig {
    static constexpr const char* Key = "game_auto_skip_config";

    /// The number of free skips.
    int rewardedSkipBeforeFreeSkipOnly = 0;

    void Describe(JsonFields& field) {
        DescribeWhen(field);
        field("progressionEnabled", progressionEnabled);
        field("rewardedSkipBeforeFreeSkipOnly", rewardedSkipBeforeFreeSkipOnly);
    }
};

struct LevelSkipButtonConfig : LevelSkipOfferConfig {
    static constexpr const char* Key = "game_skip_button_config";

    int freeSkipsBeforeRewarded = 0;

    void Describe(JsonFields& field) {
        DescribeWhen(field);
        field("progressionEnabled", progressionEnabled);
        field("freeSkipsBeforeRewarded", freeSkipsBeforeRewarded);
    }
};

struct LevelSkipWindowConfig : LevelSkipOfferConfig {
    static constexpr const char* Key = "game_skip_window_config";

    /// The further losses after which the window comes again; 0 for never.
    int nextSkipAfterLosesCount = 0;
    /// The number of free skips.
    int rewardedSkipBeforeFreeSkipOnly = 0;

    bool IsDueAt(int losses) const {
        const std::int64_t further = std::int64_t{losses} - skipAfterLosesCount;
        return nextSkipAfterLosesCount == 0 ? further <= 0 : further % nextSkipAfterLosesCount == 0;
    }

    void Describe(JsonFields& field) {
        DescribeWhen(field);
        field("nextSkipAfterLosesCount", nextSkipAfterLosesCount);
        field("progressionEnabled", progressionEnabled);
        field("rewardedSkipBeforeFreeSkipOnly", rewardedSkipBeforeFreeSkipOnly);
    }
};
