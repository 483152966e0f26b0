/*
 * Guides the player through the bands that are to be cut, one at a time. Start picks the first
 * band of type Cut, dims and locks the rest, and subscribes to that band's CutStarted, which runs
 * Start again until no such band is found.
 */
#include "game/tutorials/tutorial.hpp"

#include "game/bands/band_controller.hpp"
#include "game/level/levels_manager.hpp"

namespace {

constexpr float FadeInTime = 0.15f;

} // namespace

Tutorial::Tutorial(Gameplay::BandController& bandController, Engine::Curve bandCutAnimationEase,
                   TutorialConfig config, float disabledBandOpacity)
    : _bandController(bandController),
      _bandCutAnimationEase(std::move(bandCutAnimationEase)),
      _config(std::move(config)),
      _disabledBandOpacity(disabledBandOpacity) {}

bool Tutorial::IsTutorialAvailable() const {
    return _config.IsInteractable(Gameplay::LevelsManager::Instance().LevelNumber());
}

void Tutorial::Start() {
    Stop();
    const std::vector<Ref<Band>>& bands = _bandController->PreviousBands();
    const auto selected =
        std::ranges::find(bands, NodeType::Cut, [](const Ref<Band>& band) { return band->NodeType(); });
    if (selected == bands.end()) {
        return;
    }
    for (const Ref<Band>& band : bands) {
        if (band == *selected) {
            Highlight(*band);
        } else {
            band->DisableColliders();
            band->SetFadeProgress(_disabledBandOpacity);
        }
    }
}

void Tutorial::Stop() {
    _step.Renew();
    // Completed rather than dropped, so the last band ends at full strength, and before Start dims
    // the others, so the fade can't undo that.
    _fadeIn.Complete();
    if (_animation) {
        _animation->Dispose();
        _animation.reset();
    }
}

void Tutorial::Highlight(Band& band) {
    band.EnableColliders();
    // Fades from whatever the band shows now, so a dimmed band brightens within 0.15 seconds.
    _fadeIn = Engine::TweenProperty(band, &Band::FadeProgress, &Band::SetFadeProgress, 1, FadeInTime)
                  .With(Ease::Linear);
    band.CutStarted.Subscribe(_step, [this] { Start(); });
    _animation.emplace(_bandCutAnimationEase).Animate(band);
}
