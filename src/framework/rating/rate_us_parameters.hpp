#pragma once

#include "framework/io/json_fields.hpp"

namespace ExQiv::Rating::ScriptableObjects::Parameterization {

/// Which finished levels count towards a prompt. With any other text, that prompt never comes.
namespace LevelFinishResult {
inline constexpr const char* All = "all";
inline constexpr const char* Win = "win";
inline constexpr const char* Lose = "lose";
} // namespace LevelFinishResult

/// What follows five stars, or stands in for the stars when they are switched off.
namespace RateType {
inline constexpr const char* Nothing = "nothing";
inline constexpr const char* Native = "native";
inline constexpr const char* Store = "store";
} // namespace RateType

/// The remote rules of the rating prompt. Levels are counted within one run of the app.
struct RateUsParameters {
    /// Without it there is no prompt at all.
    bool nativeActive = false;
    /// Whether a player who has been to the store may be asked again.
    bool repeatNative = false;
    /// Whether our own stars dialog comes first.
    bool customAndroidActive = false;
    std::optional<std::string> googlePlayRateType;
    int firstShowCompletedLevels = 0;
    std::optional<std::string> firstShowCompletedLevelsType;
    int repeatShowCompletedLevels = 0;
    std::optional<std::string> repeatShowCompletedLevelsType;
    /// Calendar days from one prompt to the next.
    int lastShowIntervalInDays = 0;

    void Describe(JsonFields& field) {
        field("popup_native_active", nativeActive);
        field("popup_repeat_native", repeatNative);
        field("popup_custom_android_active", customAndroidActive);
        field("googleplay_rate_type", googlePlayRateType);
        field("show_first_unlock_levels_finish_count", firstShowCompletedLevels);
        field("show_first_unlock_levels_finish_result", firstShowCompletedLevelsType);
        field("show_afterfirst_unlock_levels_finish_count", repeatShowCompletedLevels);
        field("show_afterfirst_unlock_levels_finish_result", repeatShowCompletedLevelsType);
        field("show_interval_days", lastShowIntervalInDays);
    }
};

} // namespace ExQiv::Rating::ScriptableObjects::Parameterization
