#pragma once

#include "game/screens/help_dialog.hpp"
#include "game/screens/video_readiness.hpp"

namespace UI {

/// Offers something, free or for a video, and reports the answer. While the video is not loaded its button
/// is grey, but it can still be pressed.
class OfferPopup : public Engine::Component {
public:
    /// Is told whether the player accepted.
    using Callback = std::function<void(bool)>;

    explicit OfferPopup(const HelpDialog& dialog);

protected:
    void Open(bool rewarded, Callback callback);
    /// Hides the popup and calls back, once for each `Open`.
    void Answer(bool accepted);

private:
    void Update() override;
    void EvaluateState();

    Ref<GameObject> _rewardIcon;
    Ref<Engine::Image> _btnBackground;
    Callback _callback;
    bool _rewarded = false;
    VideoReadiness _video;
};

} // namespace UI
