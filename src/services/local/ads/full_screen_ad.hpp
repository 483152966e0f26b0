#pragma once

#include "services/local/ads/ad_picture.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Engine {
class Image;
class LocalizedText;
} // namespace Engine

namespace Kit {
class ProgressBar;
}

namespace Services::Local {

/// A full-screen ad of the local mediation, on real time. A video can be closed at any moment and stays until
/// it is; an interstitial only once it has played, and it goes by itself a little later.
class FullScreenAd final : public Engine::Component {
public:
    /// What an ad shows. Loaded ahead of time, it is ready when the ad opens.
    struct Art {
        Engine::Sprite rays;
        Engine::Sprite logo;
        std::vector<AdPicture> pictures;

        /// Each `number` has other pictures.
        static Art Load(int number);
    };

    struct Parts {
        Ref<RectTransform> safeArea;
        Ref<Engine::Image> picture;
        Ref<Engine::LocalizedText> status;
        Ref<Kit::ProgressBar> progress;
        Ref<Engine::Button> close;
        Ref<Engine::Button> open;
    };

    FullScreenAd(bool isRewarded, std::vector<AdPicture> pictures, Parts parts);

    /// It has run to its end, so closing it loses nothing.
    bool HasPlayed() const { return _hasPlayed; }
    bool IsClosed() const { return _isClosed; }

    Event<> Clicked;

private:
    void Awake() override;
    void Update() override;

    void ShowPicture(int index);
    void ShowStatus(float secondsLeft);

    bool _isRewarded;
    std::vector<AdPicture> _pictures;
    Parts _parts;
    float _elapsed = 0;
    int _shownPicture = -1;
    bool _hasPlayed = false;
    bool _isClosed = false;
};

/// A canvas named "rewarded_ad" or "interstitial_ad" that covers the screen and takes every touch.
FullScreenAd& MakeFullScreenAd(GameObject& parent, bool isRewarded, const FullScreenAd::Art& art);

} // namespace Services::Local
