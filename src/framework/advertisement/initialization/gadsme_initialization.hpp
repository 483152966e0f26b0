#pragma once

#include "framework/core/initializable_step.hpp"
#include "engine/assets/json_reader.hpp"

namespace ExQiv::Promotion::ScriptableObjects::Initialization {

/// Starts the in-game ads, unless the remote settings switch them off. It needs those, and consent.
class GadsmeInitialization final : public Core::InitializableStep {
public:
    explicit GadsmeInitialization(const Engine::JsonReader& settings)
        : _zOffset(settings.Get("watermark_offset", 0.003f)) {}

    Routine InitializeEnumerator() override;

private:
    float _zOffset;
};

} // namespace ExQiv::Promotion::ScriptableObjects::Initialization
