#pragma once

#include "game/configs/hint_config.hpp"
#include "game/hints/hint_button_view.hpp"
#include "game/screens/video_readiness.hpp"

namespace Gameplay {
class GameplayController;
}

namespace Gameplay::Core::Controllers {
class VibrationController;
}

namespace UI {

struct HintData;
class HintRewardPopup;
class HintUnlockPanel;

/// Unlocks the hints, keeps their stock, and gives one from it or for a video.
class HintButton final : public Engine::Component {
public:
    struct Parts {
        HintButtonView view;
        Ref<HintUnlockPanel> unlockPanel;
        Ref<HintRewardPopup> hintRewardPopup;
        Ref<Gameplay::Core::Controllers::VibrationController> vibrationController;
        Ref<Gameplay::GameplayController> gameplayController;
    };

    HintButton(Parts parts, const HintConfig& config);

    void CheckHintUnlock();
    void OnClick();
    /// Gives a hint, and takes the free one or one from the stock if there is any. Does nothing in a
    /// decided level.
    void ActivateHint(std::string hintName);

    void SetCount(int count);
    void SetLocked(bool locked);
    /// The next hint costs nothing.
    void GiveFreeHint();
    bool TutorialShowing() const { return _freeHint; }
    /// For the debug panel. It also unlocks, and saves nothing.
    void Add100Hints();
    /// The bulb has no animation of its own.
    void AnimateIcon() {}

    const HintButtonView& View() const { return _parts.view; }

    /// On every tap that is not ignored.
    Event<> OnClicked;
    /// The player has confirmed the notice of the unlock.
    Event<> OnUnlockNotifieded;

private:
    void Awake() override;
    void Start() override { StartRoutine(WatchVideos()); }
    void Update() override;
    Routine WatchVideos();

    void OnLevelStarted();
    void OnLevelSuccessful();
    void SlideTo(float x);

    void UnlockHint();
    void OnHintUnlocked();
    void OnUnlockNotificationDone();

    void EvaluateState();
    void ShowLockedWarning();
    void StartVideo();
    Routine ShowRewarded();
    void Earn(const std::string& source, int amount);
    /// What the stock would be with `amount` more.
    int StockWith(int amount) const;

    Parts _parts;
    HintConfig _config;
    HintData& _data;
    VideoReadiness _video;
    RoutineHandle _videoRoutine;
    bool _freeHint = false;
};

} // namespace UI
