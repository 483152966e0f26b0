#pragma once

#include "framework/core/initializable_step.hpp"

namespace ExQiv::Core::ScriptableObjects::Initialization {

/// Holds up the start until the consent flow has ended, however long the player takes.
class UserConsentInitialization final : public InitializableStep {
public:
    Routine InitializeEnumerator() override;
};

} // namespace ExQiv::Core::ScriptableObjects::Initialization
