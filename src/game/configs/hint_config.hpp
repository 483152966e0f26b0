#pragma once

#include "framework/io/json_fields.hpp"

/// The notice of the unlock, and the guided first hint that follows it.
struct HintTutorialConfig {
    bool enabled = false;
    int showLevel = 0;

    void Describe(JsonFields& field) {
        field("enabled", enabled);
        field("showLevel", showLevel);
    }
};

struct HintReminderConfig {
    bool enabled = false;
    /// Seconds without a touch before the hand comes, and seconds that it stays.
    int remindDelay = 0;
    int remindDuration = 0;

    void Describe(JsonFields& field) {
        field("enabled", enabled);
        field("remindDelay", remindDelay);
        field("remindDuration", remindDuration);
    }
};

struct HintConfig {
    static constexpr const char* Key = "game_hint_config";

    /// A level number.
    int unlockLevel = 0;
    int freeStarterPack = 0;
    /// Whether a video adds `rewardCount` hints to the stock. Otherwise it gives one hint, there and then.
    bool canStack = false;
    /// Whether the first of a video's hints is used at once.
    bool isAutoUse = false;
    int rewardCount = 0;
    HintTutorialConfig hintTutorialConfig;
    HintReminderConfig hintReminderConfig;

    void Describe(JsonFields& field) {
        field("unlockLevel", unlockLevel);
        field("freeStarterPack", freeStarterPack);
        field("rewardedHintStrikeIsEnabled", canStack);
        field("automaticRewardedHintIsEnabled", isAutoUse);
        field("rewardedStrikes", rewardCount);
        field("hintTutorialConfig", hintTutorialConfig);
        field("hintReminderConfig", hintReminderConfig);
    }
};
