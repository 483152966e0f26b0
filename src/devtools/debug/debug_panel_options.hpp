#pragma once

#include "devtools/debug/language_type.hpp"

/// All that the debug panel can do. Those from the interface on need the game scene, and throw without it.
class DebugPanelOptions final {
public:
    static DebugPanelOptions& Current();

    static void ShowBannerAd();
    static void HideBannerAd();
    static void ShowInterstitialAd();
    static void ShowRewardedAd();

    static void ShowMediationDebugger();
    static void ShowCreativeDebugger();
    static void ShowInspector();

    static void ShowSavedFileContent();
    static void ShowCurrentDataBlocks();

    static void CopyLogs();
    static void CopyLogsWithStackTrace();

    static void TryRate();

    static void VibrateLight();
    static void VibrateMedium();
    static void VibrateHeavy();
    static void VibrateCustom();

    /// The one that was chosen here last, whatever language the game started in.
    LanguageType CurrentLanguage() const { return _currentLanguage; }
    void SetCurrentLanguage(LanguageType language);

    static void InterfaceVisibilityInverse();

    static void CompleteLevel();
    static void NextLevel();
    static void PreviousLevel();
    static void RestartLevel();
    static void Add100Hints();

    /// The ID that the order gives for the player's index, also while another level is played there.
    static int JumpToLevelByID();
    /// Plays that level in place of the current one; the player's index stays.
    static void SetJumpToLevelByID(int levelID);
    /// The player's index, which counts from 0.
    static int JumpToLevelByNumber();
    static void SetJumpToLevelByNumber(int levelIndex);
    static int ZOffsetStep();
    static void SetZOffsetStep(int step);

    static void UnlockSkins();
    static void CompleteCollections();

private:
    LanguageType _currentLanguage = LanguageType::English;
};
