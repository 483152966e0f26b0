#pragma once

#include "framework/core/step_info.hpp"
#include "engine/scene/component.hpp"

namespace Kit {
class ProgressBar;
}

namespace Gameplay {

/// The logo, and a loading bar that follows the start-up steps.
class SplashScreenView final : public Engine::Component {
public:
    explicit SplashScreenView(Ref<Kit::ProgressBar> loadingBar) : _loadingBar(std::move(loadingBar)) {}

    void OnInitializationStepCompleted(const ExQiv::Core::Initialization::StepInfo& stepInfo);

private:
    Ref<Kit::ProgressBar> _loadingBar;
    Engine::Tween _filling;
};

SplashScreenView& MakeSplashScreen();

} // namespace Gameplay
