#pragma once

#include "framework/rating/rate_us_parameters.hpp"
#include "engine/scene/component.hpp"

namespace ExQiv::Rating {

class CustomUI;

/// Decides when the player may be asked for a rating, and asks: with our own stars first, and after five of
/// them in the store.
class RateUs final : public Engine::Component {
public:
    RateUs(GameObject& blocker, Rating::CustomUI& customUI);

    static RateUs& Instance();

    /// Reads the remote rules. Malformed ones are logged, and the shipped rules hold.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    /// While it holds, nothing else should interrupt the player.
    bool IsReviewing() const { return _isReviewing; }
    /// True for at most one prompt in a run of the app.
    bool IsAllowedToReview() const;

    /// When it is not, `onCompleted` is called at once and the handle is empty.
    RoutineHandle StartReviewIfAllowed(std::string reason, Action onCompleted = {});
    RoutineHandle StartReview(std::string showReason, Action onCompleted = {});

    void IncreaseLevelPlayedCount(bool isPlayerWin);

    Rating::CustomUI& CustomUI() const { return *_customUI; }

private:
    bool HasFinished(int levels, const std::optional<std::string>& result) const;

    Routine StartReviewEnumerator(std::string showReason, Action onCompleted);
    Routine StartAndroidCustomAndNativeReviewEnumerator(std::string showReason);

    Ref<GameObject> _blocker;
    Ref<Rating::CustomUI> _customUI;
    ScriptableObjects::Parameterization::RateUsParameters _parameters;
    int _levelsWonInThisSession = 0;
    int _levelsLostInThisSession = 0;
    bool _wasShownInThisSession = false;
    bool _isInitialized = false;
    bool _isReviewing = false;
};

/// `parent` fills the screen.
RateUs& MakeRateUs(GameObject& parent);

} // namespace ExQiv::Rating
