#pragma once

#include "framework/core/initializable_step.hpp"

namespace ExQiv::Rating::ScriptableObjects::Initialization {

/// Gives the rating prompt its rules; it needs the save file and the remote configuration.
class RateUsInitialization final : public Core::InitializableStep {
public:
    Routine InitializeEnumerator() override;
};

} // namespace ExQiv::Rating::ScriptableObjects::Initialization
