#pragma once

#include "engine/scene/component.hpp"

/// For an object that is shown once.
class DestroyOnDisableBehaviour final : public Engine::Component {
private:
    void OnDisable() override { Object().Destroy(); }
};
