#pragma once

#include "game/configs/level_skip_configs.hpp"
#include "game/flow/condition.hpp"
#include "game/skip/skip_type.hpp"
#include "engine/scene/component.hpp"

namespace UI {
class LevelSkipPopup;
class SkipButton;
} // namespace UI

namespace Gameplay {

class GameplayController;
struct LevelSkipData;

/// Counts the losses in a row, and at each level start makes the offers to skip that they have earned.
class LevelSkipController final : public Engine::Component {
public:
    LevelSkipController(GameplayController& gameplayController, UI::LevelSkipPopup& levelSkipPopup,
                        UI::SkipButton& levelSkipButton);

    /// As the button does when it is free.
    void RequestFreeSkip() { Accept({SkipType::Button, true}); }
    /// Plays a video for the offer that was last answered.
    void RewardedSkip() { Accept({_skipType, false}); }

private:
    struct Offer {
        SkipType type;
        bool isFree;
    };

    void Awake() override;
    void LevelStarted();
    void LevelFailed();
    void LevelCompleted();

    void ValidateSkip();
    Offer MakeOffer(SkipType type, const LevelSkipOfferConfig& config, int freeSkips) const;
    void ShowButton(Offer offer);
    void ShowPopup(Offer offer);
    void OnPopupAnswered(Offer offer, bool accepted);

    /// Does nothing when the level is already decided.
    void Accept(Offer offer);
    Routine ShowRewarded();
    void Skip();
    int& SkipCount(SkipType type) const;

    Ref<GameplayController> _gameplayController;
    Ref<UI::LevelSkipPopup> _levelSkipPopup;
    Ref<UI::SkipButton> _levelSkipButton;
    LevelSkipData& _data;
    AutoLevelSkipConfig _autoConfig;
    LevelSkipButtonConfig _buttonConfig;
    LevelSkipWindowConfig _windowConfig;
    /// Met from the request for a video until its skip begins.
    Condition _inputBlocker;
    SkipType _skipType = SkipType::Auto;
};

/// With its popup, and its button in `slot`.
LevelSkipController& MakeLevelSkip(GameObject& slot, GameplayController& gameplayController);

} // namespace Gameplay
