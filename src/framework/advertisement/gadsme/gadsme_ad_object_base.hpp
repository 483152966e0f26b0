#pragma once

#include "framework/advertisement/gadsme/gadsme_remotes.hpp"
#include "services/in_game_ads/ad_placement.hpp"

namespace ExQiv::Advertisement::Gadsme {

/// Marks the child that shows the thing on which an ad appears.
class AdvertisementProp final : public Engine::Component {};

struct AdObjectSettings {
    /// Finds the object's entry in the remote settings.
    std::string identifier;
    float size = 1;
    bool selfInitialize = true;
    bool selfDeinitialize = true;
};

/// An ad in the scene: a prop and a placement, each a child, switched as the object's remote entry says. It
/// hides for as long as the player's media source forbids it, and stays as it is without an entry.
class GadsmeAdObjectBase : public Engine::Component {
public:
    GadsmeAdObjectBase(AdObjectSettings settings, AdvertisementProp& prop, Services::AdPlacement& placement);

    const std::string& Identifier() const { return _settings.identifier; }
    AdvertisementProp& Prop() const { return *_advertisementProp; }
    Services::AdPlacement& Placement() const { return *_gadsmePlacement; }

    void Initialize();
    void Deinitialize();

protected:
    void Awake() override;

    float Size() const { return _settings.size; }

    virtual void UpdateProportion() = 0;
    /// Takes the object's entry from the remote settings; null when there is none.
    virtual const Remotes::AdObjectConfigBase* TryPullConfigs() = 0;
    /// Applies what the entry holds for this kind of object.
    virtual void SetDetailsState() = 0;

    /// For `TryPullConfigs`: copies the object's entry among `configs` to `config`.
    template <class Configs, class Config>
    const Config* Pull(const Configs& configs, Config& config) const {
        const auto entry = configs.TryGetConfig(Identifier());
        return entry ? &(config = *entry) : nullptr;
    }

private:
    void Start() override;
    void OnDestroy() override;

    void SetState();

    AdObjectSettings _settings;
    Ref<AdvertisementProp> _advertisementProp;
    Ref<Services::AdPlacement> _gadsmePlacement;
};

} // namespace ExQiv::Advertisement::Gadsme
