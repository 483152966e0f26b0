#pragma once

#include "engine/scene/component.hpp"

#include <string>

namespace Services {

struct PlacementFormat {
    enum class Kind { Banner, Video, Audio, AudioBanner };

    Kind kind;
    std::string name;
};

/// A place in the scene that the in-game ads fill while it is enabled. A visual one is a unit square in
/// its object's x-z plane, facing up.
class AdPlacement final : public Engine::Component {
public:
    AdPlacement(std::string placementId, PlacementFormat format);

    const std::string& PlacementId() const { return _placementId; }
    const PlacementFormat& Format() const { return _format; }

    /// Opens what the ad leads to.
    void Interact();

    /// Placements of one channel show the same ad.
    int adChannel = 0;
    bool isFallbackVisibleWhenLoading = true;
    bool clickInteraction = false;
    /// Audio only.
    bool isSkippable = false;

private:
    void OnEnable() override;

    std::string _placementId;
    PlacementFormat _format;
};

} // namespace Services
