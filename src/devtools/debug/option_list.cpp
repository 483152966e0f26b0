/*
 * Describes the debug panel's content as data: categories of named buttons and fields, bound to
 * the functions of `DebugPanelOptions`. The panel shows the categories in the order given here and
 * calls the bound functions when it draws, or when something is pressed or entered. Categories
 * that need the game scene also carry a check, which the panel asks before it offers their
 * options.
 */
#include "devtools/debug/option_list.hpp"

#include "devtools/debug/debug_panel_options.hpp"
#include "game/flow/game_scene_state.hpp"

namespace Debugging {
namespace {

using Options = DebugPanelOptions;

// A field deals in whole numbers, so the language travels as its position: picking "German" writes
// 3, which is cast back to the enumerator. The field only views the names and does not own them,
// which works because the array is a constant that lasts as long as the program.
FieldOption LanguageField() {
    return {"CurrentLanguage", [] { return static_cast<int>(Options::Current().CurrentLanguage()); },
            [](int choice) { Options::Current().SetCurrentLanguage(static_cast<LanguageType>(choice)); },
            LanguageTypeNames};
}

OptionCategory InGameScene(OptionCategory category) {
    // Replaces the default, which always says yes. The function itself is stored and not its
    // answer, so the options become available once the scene is ready, without a new list.
    category.isAvailable = Gameplay::Core::GameSceneState::IsReady;
    return category;
}

} // namespace

std::vector<OptionCategory> ListOptions() {
    // Unnamed members fill a category in the order name, buttons, fields. One without buttons
    // names its members instead. Field names double as ImGui labels, so two fields of one category
    // must not share a name.
    return {
        InGameScene(
            {"Gameplay",
             {{"Complete Level", Options::CompleteLevel},
              {"Next Level", Options::NextLevel},
              {"Previous Level", Options::PreviousLevel},
              {"Restart Level", Options::RestartLevel},
              {"Add 100 Hints", Options::Add100Hints}},
             {{"Jump To Level By ID", Options::JumpToLevelByID, Options::SetJumpToLevelByID},
              {"Jump To Level By Number", Options::JumpToLevelByNumber, Options::SetJumpToLevelByNumber},
              {"Z Offset Step", Options::ZOffsetStep, Options::SetZOffsetStep}}}),
        InGameScene({"Shop", {{"Unlock Skins", Options::UnlockSkins}}}),
        InGameScene({"Collections", {{"Complete Collections", Options::CompleteCollections}}}),
        InGameScene({"Interface", {{"Interface Visibility Inverse", Options::InterfaceVisibilityInverse}}}),
        {.name = "Localization", .fields = {LanguageField()}},
        InGameScene({"Advertisement",
                     {{"ShowBannerAd", Options::ShowBannerAd},
                      {"HideBannerAd", Options::HideBannerAd},
                      {"ShowInterstitialAd", Options::ShowInterstitialAd},
                      {"ShowRewardedAd", Options::ShowRewardedAd}}}),
        InGameScene({"Rating", {{"TryRate", Options::TryRate}}}),
        {"Vibration",
         {{"VibrateLight", Options::VibrateLight},
          {"VibrateMedium", Options::VibrateMedium},
          {"VibrateHeavy", Options::VibrateHeavy},
          {"VibrateCustom", Options::VibrateCustom}}},
        {"Persistance",
         {{"ShowSavedFileContent", Options::ShowSavedFileContent},
          {"ShowCurrentDataBlocks", Options::ShowCurrentDataBlocks}}},
        {"Logs",
         {{"CopyLogs", Options::CopyLogs}, {"CopyLogsWithStackTrace", Options::CopyLogsWithStackTrace}}},
        {"Debugging",
         {{"ShowMediationDebugger", Options::ShowMediationDebugger},
          {"ShowCreativeDebugger", Options::ShowCreativeDebugger},
          {"ShowInspector", Options::ShowInspector}}},
    };
}

} // namespace Debugging
