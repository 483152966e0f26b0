/*
 * Hands out the single shared host, which `MonoSingleton` manages.
 */
#include "framework/core/coroutines_owner.hpp"

#include "framework/core/mono_singleton.hpp"

namespace ExQiv::Core {

CoroutinesOwner& CoroutinesOwner::Instance() {
    return MonoSingleton<CoroutinesOwner>::Instance();
}

} // namespace ExQiv::Core
