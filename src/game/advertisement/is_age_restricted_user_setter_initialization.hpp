#pragma once

#include "framework/core/initializable_step.hpp"

namespace Advertisement::Initialization {

/// The game has no age gate, so there is nothing to set; the step keeps its place in the start-up funnel.
class IsAgeRestrictedUserSetterInitialization final : public ExQiv::Core::InitializableStep {
public:
    Routine InitializeEnumerator() override { co_await NextFrame(); }
};

} // namespace Advertisement::Initialization
