#pragma once

#include "framework/advertisement/gadsme/gadsme_service.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/event_system.hpp"

namespace ExQiv::Advertisement::Gadsme {

/// Tells the in-game ads through which camera, and under which UI, the scene is seen. Either may be empty.
class GadsmeEnvironmentSetter final : public Engine::Component {
public:
    GadsmeEnvironmentSetter(Ref<Engine::Camera> mainCamera, Ref<Engine::EventSystem> eventSystem)
        : _mainCamera(mainCamera), _eventSystem(eventSystem) {}

private:
    void Start() override {
        if (_mainCamera) {
            GadsmeService::SetCamera(*_mainCamera);
        }
        if (_eventSystem) {
            GadsmeService::SetEventSystem(*_eventSystem);
        }
    }

    Ref<Engine::Camera> _mainCamera;
    Ref<Engine::EventSystem> _eventSystem;
};

} // namespace ExQiv::Advertisement::Gadsme
