#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// The moments of the game at which an interstitial may be asked for.
namespace ExQiv::Advertisement::InterstitialTriggersNames {

inline constexpr const char* LevelStart = "level_start";
inline constexpr const char* LevelWin = "level_win";
inline constexpr const char* LevelLose = "level_lose";
inline constexpr const char* StageStart = "stage_start";
inline constexpr const char* StageWin = "stage_win";
inline constexpr const char* MaximizeApp = "maximize_app";
inline constexpr const char* GameStart = "game_start";

} // namespace ExQiv::Advertisement::InterstitialTriggersNames

namespace ExQiv::Advertisement::Advertising::Interstitial {

/// A remote list of trigger names, read when it is first used.
template <class List>
struct TriggerList {
    static bool Has(std::string_view trigger) { return std::ranges::count(List::Names(), trigger) > 0; }

    static bool HasLevelStart() { return Has(InterstitialTriggersNames::LevelStart); }
    static bool HasLevelWin() { return Has(InterstitialTriggersNames::LevelWin); }
    static bool HasLevelLose() { return Has(InterstitialTriggersNames::LevelLose); }
    static bool HasStageStart() { return Has(InterstitialTriggersNames::StageStart); }
    static bool HasStageWin() { return Has(InterstitialTriggersNames::StageWin); }
    static bool HasMaximizeApp() { return Has(InterstitialTriggersNames::MaximizeApp); }
};

/// The moments that bring an interstitial.
struct Triggers : TriggerList<Triggers> {
    static const std::vector<std::string>& Names();

    /// Those of them that a countdown announces.
    struct Notice : TriggerList<Notice> {
        static const std::vector<std::string>& Names();
        static bool AllowedToShow();
    };
};

} // namespace ExQiv::Advertisement::Advertising::Interstitial
