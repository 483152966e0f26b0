#pragma once

#include "framework/core/initializable_step.hpp"

namespace ExQiv::Analysis::ScriptableObjects::Initialization {

/// Starts the social network's client, and tells it that the app is in use.
class FacebookInitialization final : public Core::InitializableStep {
public:
    Routine InitializeEnumerator() override;
};

} // namespace ExQiv::Analysis::ScriptableObjects::Initialization
