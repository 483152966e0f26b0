#pragma once

#include "engine/scene/component.hpp"

namespace ExQiv::Core {

/// The host on which static code starts its routines.
class CoroutinesOwner final : public Engine::Component {
public:
    static CoroutinesOwner& Instance();
};

} // namespace ExQiv::Core
