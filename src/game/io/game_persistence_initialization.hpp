#pragma once

#include "framework/core/initializable_step.hpp"

namespace IO::Initialization {

/// Makes the game's save blocks, and once carries over the progress that older versions kept in the
/// preference store.
class GamePersistenceInitialization final : public ExQiv::Core::InitializableStep {
public:
    Routine InitializeEnumerator() override;
};

} // namespace IO::Initialization
