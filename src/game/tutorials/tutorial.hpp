#pragma once

#include "game/configs/tutorial_config.hpp"
#include "game/tutorials/tutorial_animation.hpp"
#include "engine/tween/tween.hpp"

#include <optional>

namespace Gameplay {
class BandController;
}

/// The tutorial of a Cut level, which is also its hint: one band to cut pulses at a time, while the others
/// are dimmed and can't be cut.
class Tutorial final {
public:
    Tutorial(Gameplay::BandController& bandController, Engine::Curve bandCutAnimationEase,
             TutorialConfig config, float disabledBandOpacity);

    /// Whether the current level has the tutorial.
    bool IsTutorialAvailable() const;

    /// Highlights the first band to cut, and the next whenever that one is cut.
    void Start();
    void Stop();

private:
    void Highlight(Band& band);

    Ref<Gameplay::BandController> _bandController;
    Engine::Curve _bandCutAnimationEase;
    TutorialConfig _config;
    float _disabledBandOpacity;
    std::optional<TutorialAnimation> _animation;
    Engine::Tween _fadeIn;
    /// Lasts while one band is highlighted.
    Engine::Scope _step;
};
