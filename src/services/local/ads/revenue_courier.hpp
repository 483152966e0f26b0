#pragma once

#include "engine/scene/component.hpp"

#include <thread>

namespace Services::Local {

/// Runs deliveries on a thread of their own, as a real mediation reports its revenue. That thread works
/// beside the end of one frame and is waited for as the next begins, so a stepped run is the same every time.
class RevenueCourier final : public Engine::Component {
public:
    void Send(Action delivery) { _waiting.push_back(std::move(delivery)); }

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override { WaitForDelivery(); }

    void WaitForDelivery();

    std::vector<Action> _waiting;
    std::thread _thread;
};

} // namespace Services::Local
