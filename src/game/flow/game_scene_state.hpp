#pragma once

#include "engine/scene/component.hpp"

#include <vector>

namespace Gameplay::Core {

/// Keeps some objects hidden until the game's scene is the active one.
class GameSceneState final : public Engine::Component {
public:
    explicit GameSceneState(std::vector<Ref<GameObject>> switchStateObjects)
        : _switchStateObjects(std::move(switchStateObjects)) {}

    static bool IsReady();

private:
    void Start() override;
    Routine HideUntilReady();
    void SetObjectsActive(bool active) const;

    std::vector<Ref<GameObject>> _switchStateObjects;
};

} // namespace Gameplay::Core
