#pragma once

#include "engine/scene/component.hpp"

namespace ExQiv::Core {

/// Runs queued callbacks on the main thread, once a frame. One that throws ends that frame's turn.
class MainThreadDispatcher final : public Engine::Component {
public:
    /// Any thread may call this.
    static void AppendCallback(Action action);

private:
    void Update() override;
};

} // namespace ExQiv::Core
