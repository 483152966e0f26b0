/*
 * Decides at the start of a level whether to skip it, offer a skip or do nothing, from the saved
 * run of losses, the level number and three configs. Offers differ in how they are shown, but an
 * accepted one goes through Accept, then straight to Skip if it is free or through a rewarded
 * video first. Skip stores a record of the paid level before it has the level solved; LevelStarted
 * uses that record to finish an interrupted skip, and LevelCompleted deletes it and clears the
 * losses.
 */
#include "game/skip/level_skip_controller.hpp"

#include "game/analysis/game_analytics.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/level/levels_manager.hpp"
#include "game/skip/level_skip_data.hpp"
#include "game/skip/level_skip_popup.hpp"
#include "game/skip/skip_button.hpp"
#include "framework/analysis/analytics.hpp"
#include "framework/io/data_block_names.hpp"
#include "framework/io/saves.hpp"
#include "framework/parameterization/configs.hpp"
#include "engine/core/saturating.hpp"

namespace Gameplay {
namespace {

namespace Rewarded = ExQiv::Advertisement::Advertising::Rewarded;

/// Seconds for the player to find the table again after the video.
constexpr float PauseAfterVideo = 1;

template <class Config>
Config ReadConfig() {
    return Configs::ReadObject<Config>(Config::Key);
}

int LevelNumber() {
    return LevelsManager::Instance().LevelNumber();
}

void ReportPopup(SkipType type, const char* result) {
    Analytics::SendPopup("level_skip_popup", fmt::format("{}_skip_triggered", NameOf(type)), result);
}

void ReportSkip(const char* action, SkipType type, bool isFree) {
    GameAnalytics::SendSkipLevel(action, isFree ? "free" : "ads_reward", NameOf(type));
}

void CountOneMore(int& counter) {
    // A negative count from the save is treated as 0, and the sum stops at the largest int instead
    // of overflowing.
    counter = Engine::SaturatingAdd(std::max(counter, 0), 1);
}

// Null when no skip is owed.
const PaidSkipData* FindPaidSkip() {
    return Saves::Find<PaidSkipData>(DataBlockNames::PaidSkipData);
}

void SavePaidSkip() {
    auto& paidSkip = Saves::GetOrDefault<PaidSkipData>(DataBlockNames::PaidSkipData);
    paidSkip.levelNumber = LevelNumber();
    Saves::Save(paidSkip);
}

} // namespace

LevelSkipController::LevelSkipController(GameplayController& gameplayController,
                                         UI::LevelSkipPopup& levelSkipPopup, UI::SkipButton& levelSkipButton)
    : _gameplayController(gameplayController),
      _levelSkipPopup(levelSkipPopup),
      _levelSkipButton(levelSkipButton),
      _data(Saves::GetOrDefault<LevelSkipData>(DataBlockNames::LevelSkipData)),
      _autoConfig(ReadConfig<AutoLevelSkipConfig>()),
      _buttonConfig(ReadConfig<LevelSkipButtonConfig>()),
      _windowConfig(ReadConfig<LevelSkipWindowConfig>()) {}

void LevelSkipController::Awake() {
    GameplayController::OnLevelStarted().Subscribe(*this, &LevelSkipController::LevelStarted);
    GameplayController::OnLevelFailed().Subscribe(*this, &LevelSkipController::LevelFailed);
    GameplayController::OnLevelCompleted().Subscribe(*this, &LevelSkipController::LevelCompleted);
    _gameplayController->AddInputBlocker(_inputBlocker);
}

void LevelSkipController::LevelStarted() {
    // A skip paid on level 12 and cut short is carried out when level 12 starts again, without a
    // new offer or another count. A record for a different level is left alone.
    if (const PaidSkipData* paidSkip = FindPaidSkip(); paidSkip && paidSkip->levelNumber == LevelNumber()) {
        _gameplayController->SolveLevel();
    } else {
        ValidateSkip();
    }
}

void LevelSkipController::LevelFailed() {
    CountOneMore(_data.loseCount);
    Saves::Save(_data);
}

void LevelSkipController::LevelCompleted() {
    _data.loseCount = 0;
    Saves::Save(_data);
    if (FindPaidSkip()) {
        Saves::Delete(DataBlockNames::PaidSkipData);
    }
    _levelSkipButton->Hide();
}

void LevelSkipController::ValidateSkip() {
    const int losses = std::max(_data.loseCount, 0);
    // The automatic skip comes first and rules out the other two offers. If it is free, the level
    // is skipped without asking.
    if (_autoConfig.Applies(LevelNumber(), losses)) {
        const Offer offer =
            MakeOffer(SkipType::Auto, _autoConfig, _autoConfig.rewardedSkipBeforeFreeSkipOnly);
        if (offer.isFree) {
            Accept(offer);
        } else {
            ShowPopup(offer);
        }
        return;
    }
    if (_buttonConfig.Applies(LevelNumber(), losses)) {
        ShowButton(MakeOffer(SkipType::Button, _buttonConfig, _buttonConfig.freeSkipsBeforeRewarded));
    } else {
        _levelSkipButton->Hide();
    }
    // The window may come up along with the button. It is held back while no video is loaded.
    if (Rewarded::IsLoaded() && _windowConfig.Applies(LevelNumber(), losses) &&
        _windowConfig.IsDueAt(losses)) {
        ShowPopup(MakeOffer(SkipType::Window, _windowConfig, _windowConfig.rewardedSkipBeforeFreeSkipOnly));
    }
}

LevelSkipController::Offer LevelSkipController::MakeOffer(SkipType type, const LevelSkipOfferConfig& config,
                                                          int freeSkips) const {
    // With progression on and 2 free skips, counts of 0 and 1 give a free offer and a count of 2
    // asks for a video. With progression off the offer is always free.
    return {type, !config.progressionEnabled || std::max(SkipCount(type), 0) < freeSkips};
}

void LevelSkipController::ShowButton(Offer offer) {
    _levelSkipButton->Show(!offer.isFree, [this, offer] { Accept(offer); });
}

void LevelSkipController::ShowPopup(Offer offer) {
    ReportPopup(offer.type, "show");
    _levelSkipPopup->Show(!offer.isFree, [this, offer](bool accepted) { OnPopupAnswered(offer, accepted); });
}

void LevelSkipController::OnPopupAnswered(Offer offer, bool accepted) {
    if (!accepted) {
        // Kept so that RewardedSkip can still take up the declined offer under the right type.
        _skipType = offer.type;
        ReportPopup(offer.type, "close");
        ReportSkip("close", offer.type, offer.isFree);
        return;
    }
    if (!offer.isFree) {
        ReportPopup(offer.type, "accept");
    }
    Accept(offer);
}

void LevelSkipController::Accept(Offer offer) {
    // A request during a video or the pause after it is refused here, so one offer can't start two
    // videos or count twice.
    if (_gameplayController->IsLevelDecided() || _inputBlocker.IsMet()) {
        return;
    }
    _skipType = offer.type;
    if (offer.isFree) {
        ReportSkip("use", offer.type, true);
        Skip();
    } else {
        StartRoutine(ShowRewarded());
    }
}

Routine LevelSkipController::ShowRewarded() {
    _inputBlocker.Fulfill();
    co_await Rewarded::ShowIfLoaded(true, "level_skip");
    ReportSkip(Rewarded::LastReward() ? "use" : "close", _skipType, false);
    if (Rewarded::LastReward()) {
        // The skip is settled before the pause. Its moves wait for the blocker.
        Skip();
        co_await WaitForSeconds(PauseAfterVideo);
    }
    // Reached with or without a reward, so a video that earned nothing gives the controls back
    // without the pause.
    _inputBlocker.Unmet();
}

void LevelSkipController::Skip() {
    // The record is saved before the count and the solving, so a game closed in between repeats
    // the solving and not the payment.
    SavePaidSkip();
    CountOneMore(SkipCount(_skipType));
    Saves::Save(_data);
    _gameplayController->SolveLevel();
}

int& LevelSkipController::SkipCount(SkipType type) const {
    // The order must follow SkipType: Auto is 0, Button 1 and Window 2.
    const std::array counters{&_data.autoSkipCount, &_data.buttonSkipCount, &_data.windowSkipCount};
    return *counters[static_cast<int>(type)];
}

LevelSkipController& MakeLevelSkip(GameObject& slot, GameplayController& gameplayController) {
    return gameplayController.Object().Add<LevelSkipController>(gameplayController, UI::MakeLevelSkipPopup(),
                                                                UI::MakeSkipButton(slot));
}

} // namespace Gameplay
