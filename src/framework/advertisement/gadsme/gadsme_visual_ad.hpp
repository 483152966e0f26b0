#pragma once

#include "framework/advertisement/gadsme/gadsme_ad_object_base.hpp"

namespace ExQiv::Advertisement::Gadsme {

/// A surface that lies flat and shows pictures or videos.
class GadsmeVisualAd final : public GadsmeAdObjectBase {
public:
    using GadsmeAdObjectBase::GadsmeAdObjectBase;

private:
    void UpdateProportion() override;
    const Remotes::AdObjectConfigBase* TryPullConfigs() override;
    void SetDetailsState() override;

    Remotes::VisualAdConfig _config;
};

} // namespace ExQiv::Advertisement::Gadsme
