/*
 * Decides from the remote rules, the saved rating data and this session's level counts whether a
 * prompt may come, and runs it as a routine. `Initialize` has to come first, since the default
 * rules allow no prompt. Starting a review records the impression before anything is on screen;
 * the inner routine then leads from the stars dialog to the store.
 */
#include "framework/rating/rate_us.hpp"

#include "framework/analysis/analytics.hpp"
#include "framework/core/mono_singleton.hpp"
#include "framework/io/saves.hpp"
#include "framework/parameterization/configs.hpp"
#include "framework/parameterization/configs_names.hpp"
#include "framework/rating/custom_ui.hpp"
#include "framework/rating/rating_data_block.hpp"
#include "framework/rating/stars.hpp"
#include "framework/rating/store_visits.hpp"
#include "engine/core/saturating.hpp"

namespace ExQiv::Rating {
namespace {

using namespace ScriptableObjects::Parameterization;
using IO::DataBlocks::RatingDataBlock;

// What analytics is told in place of a number of stars.
constexpr int ClosedResult = 0;
constexpr int StoreOnlyResult = -1;

} // namespace

RateUs::RateUs(GameObject& blocker, Rating::CustomUI& customUI) : _blocker(blocker), _customUI(customUI) {}

RateUs& RateUs::Instance() {
    return Core::MonoSingleton<RateUs>::Instance();
}

void RateUs::Initialize() {
    _parameters = Configs::ReadObject<RateUsParameters>(ConfigsNames::RateUsParameters);
    Saves::Save(RatingDataBlock::Get());
    _isInitialized = true;
}

bool RateUs::IsAllowedToReview() const {
    const RatingDataBlock& data = RatingDataBlock::Get();
    if (!_parameters.nativeActive || _wasShownInThisSession ||
        (data.isNativeUIWasUsed && !_parameters.repeatNative)) {
        return false;
    }
    // The first prompt has no earlier one to keep a distance from, so only its level rule counts.
    if (data.impressionsCount <= 0) {
        return HasFinished(_parameters.firstShowCompletedLevels, _parameters.firstShowCompletedLevelsType);
    }
    // Dates count, not hours: with an interval of 1, a prompt at 23:00 allows the next from
    // midnight on, though only in a new session.
    return LocalTime::CalendarDays(data.lastShowTime, LocalTime::Now()) >=
               _parameters.lastShowIntervalInDays &&
           HasFinished(_parameters.repeatShowCompletedLevels, _parameters.repeatShowCompletedLevelsType);
}

bool RateUs::HasFinished(int levels, const std::optional<std::string>& result) const {
    // The comparison is by text, and an empty optional equals none of the three, so it ends in
    // false. With two wins and one loss, a count of 3 is met for "all" but not for "win".
    if (result == LevelFinishResult::All) {
        return _levelsWonInThisSession + _levelsLostInThisSession >= levels;
    }
    if (result == LevelFinishResult::Win) {
        return _levelsWonInThisSession >= levels;
    }
    return result == LevelFinishResult::Lose && _levelsLostInThisSession >= levels;
}

RoutineHandle RateUs::StartReviewIfAllowed(std::string reason, Action onCompleted) {
    if (IsAllowedToReview()) {
        return StartReview(std::move(reason), std::move(onCompleted));
    }
    if (onCompleted) {
        onCompleted();
    }
    return {};
}

// Does not consult `IsAllowedToReview`, so a direct call prompts whatever the rules say, and still
// uses up the session's one allowed prompt.
RoutineHandle RateUs::StartReview(std::string showReason, Action onCompleted) {
    _isReviewing = true;
    _wasShownInThisSession = true;
    RatingDataBlock& data = RatingDataBlock::Get();
    data.lastShowTime = LocalTime::Now();
    // Stays at the maximum instead of wrapping to a negative count, which would be taken for a
    // player who was never asked.
    data.impressionsCount = Engine::SaturatingAdd(data.impressionsCount, 1);
    Saves::Save(data);
    return StartRoutine(StartReviewEnumerator(std::move(showReason), std::move(onCompleted)));
}

void RateUs::IncreaseLevelPlayedCount(bool isPlayerWin) {
    ++(isPlayerWin ? _levelsWonInThisSession : _levelsLostInThisSession);
    Saves::Save(RatingDataBlock::Get());
}

Routine RateUs::StartReviewEnumerator(std::string showReason, Action onCompleted) {
    _blocker->SetActive(true);
    // A routine of its own, so that the blocker comes down even when it throws.
    co_await StartRoutine(StartAndroidCustomAndNativeReviewEnumerator(std::move(showReason)));
    _blocker->SetActive(false);
    _isReviewing = false;
    // Called after the flag and the blocker are cleared, so the callback already finds the review
    // over.
    if (onCompleted) {
        onCompleted();
    }
}

Routine RateUs::StartAndroidCustomAndNativeReviewEnumerator(std::string showReason) {
    if (_parameters.customAndroidActive) {
        _customUI->Show();
        // Either button deactivates the dialog's object, which ends the wait.
        co_await WaitWhile([this] { return _customUI->Object().IsActive(); });
        if (_customUI->IsClosedByUser()) {
            Analytics::Firebase::SendRateUs(showReason, ClosedResult);
            co_return;
        }
        RatingDataBlock::Get().isRatedInCustomUI = true;
        Saves::Save(RatingDataBlock::Get());
        Analytics::Firebase::SendRateUs(showReason, _customUI->SelectedStars());
        // Only five stars lead on to the store; four or fewer end here, already saved and
        // reported.
        if (_customUI->SelectedStars() < MaxStars) {
            co_return;
        }
    }

    if (_parameters.googlePlayRateType == RateType::Native) {
        co_await StartRoutine(StartAndroidNativeReviewEnumerator());
    } else if (_parameters.googlePlayRateType == RateType::Store) {
        OpenAndroidMarketURL();
    } else {
        // Reached with "nothing", a missing type or an unknown text. No store-only result is sent
        // then.
        co_return;
    }
    // With the stars dialog on, its number was already sent, so this keeps it to one report for
    // each prompt.
    if (!_parameters.customAndroidActive) {
        Analytics::Firebase::SendRateUs(showReason, StoreOnlyResult);
    }
}

RateUs& MakeRateUs(GameObject& parent) {
    GameObject& root = AddRect(parent, "rate_us");
    GameObject& blocker = AddRect(root, "blocker").Add<Engine::TouchArea>().Object();
    blocker.SetActive(false);
    return root.Add<RateUs>(blocker, MakeCustomUI(root));
}

} // namespace ExQiv::Rating
