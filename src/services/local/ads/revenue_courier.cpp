/*
 * Gathers deliveries during a frame, starts one thread for them in LateUpdate and joins it in the
 * next input phase or on destruction.
 */
#include "services/local/ads/revenue_courier.hpp"

#include "engine/host/app.hpp"

namespace Services::Local {

void RevenueCourier::Awake() {
    Engine::App::Current().InputPhase.Subscribe(*this, &RevenueCourier::WaitForDelivery);
}

void RevenueCourier::LateUpdate() {
    if (_waiting.empty()) {
        return;
    }
    // Assigning to a std::thread that is still joinable would end the program.
    WaitForDelivery();
    // The list moves into the closure, so the new thread never touches _waiting.
    _thread = std::thread([deliveries = std::exchange(_waiting, {})] {
        for (const Action& deliver : deliveries) {
            deliver();
        }
    });
}

void RevenueCourier::WaitForDelivery() {
    if (_thread.joinable()) {
        _thread.join();
    }
}

} // namespace Services::Local
