#pragma once

#include "framework/core/initializer.hpp"

namespace Gameplay {

/// The app's start-up steps, in groups that run one after another.
ExQiv::Core::Initializer::StepGroups StartUpSteps();

} // namespace Gameplay
