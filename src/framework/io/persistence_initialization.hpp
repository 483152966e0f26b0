#pragma once

#include "framework/core/initializable_step.hpp"

namespace ExQiv::IO::ScriptableObjects::Initialization {

/// Loads the save file.
class PersistenceInitialization final : public Core::InitializableStep {
public:
    Routine InitializeEnumerator() override;
};

} // namespace ExQiv::IO::ScriptableObjects::Initialization
