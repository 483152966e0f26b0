#pragma once

#include "framework/core/initializer.hpp"

namespace Gameplay {

/// The objects that last for the whole run: the routine host, the dispatcher, the core canvas, and the
/// initializer, which begins to run `steps` at once.
ExQiv::Core::Initializer& MakeCore(ExQiv::Core::Initializer::StepGroups steps);

/// The first scene: the start-up steps behind a loading screen.
void BuildSplashScene();

} // namespace Gameplay
