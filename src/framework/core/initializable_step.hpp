#pragma once

#include "engine/routines/routine.hpp"

namespace ExQiv::Core::ScriptableObjects::Initialization {

/// One step of the app's start-up. It lasts as long as the `Initializer`, and its class name becomes its
/// name in analytics.
class InitializableStepScriptableObject : public Engine::Owner {
public:
    virtual ~InitializableStepScriptableObject() = default;

    /// The step has ended when this routine has.
    virtual Routine InitializeEnumerator() = 0;
};

} // namespace ExQiv::Core::ScriptableObjects::Initialization

namespace ExQiv::Core {
using InitializableStep = ScriptableObjects::Initialization::InitializableStepScriptableObject;
}
