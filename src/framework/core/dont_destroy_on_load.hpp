#pragma once

#include "engine/scene/component.hpp"

namespace ExQiv::Core {

/// Lets its object outlive scene loads, and then takes itself off it.
class DontDestroyOnLoad final : public Engine::Component {
public:
    /// Only a top-level object can last, so any other needs `detachFromParent`.
    explicit DontDestroyOnLoad(bool detachFromParent = false, Action onMovedToDontDestroyOnLoadScene = {})
        : _detachFromParent(detachFromParent), _onMoved(std::move(onMovedToDontDestroyOnLoadScene)) {}

private:
    void Awake() override;

    bool _detachFromParent;
    Action _onMoved;
};

} // namespace ExQiv::Core
