#pragma once

#include "framework/core/initializable_step.hpp"

namespace Gameplay {

/// Registers the one notification channel and asks for permission, without waiting for the answer.
class GameNotificationsInitialization final : public ExQiv::Core::InitializableStep {
public:
    Routine InitializeEnumerator() override;
};

} // namespace Gameplay
