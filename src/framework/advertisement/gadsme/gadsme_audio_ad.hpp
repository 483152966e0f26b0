#pragma once

#include "framework/advertisement/gadsme/gadsme_ad_object_base.hpp"

namespace ExQiv::Advertisement::Gadsme {

/// The source of an audio ad. Its prop may show only while the ad plays.
class GadsmeAudioAd : public GadsmeAdObjectBase {
public:
    using GadsmeAdObjectBase::GadsmeAdObjectBase;

    virtual bool IsReady() const = 0;

    bool IsPropActive() const;
    void SetPlaying(bool isPlaying);

protected:
    virtual const Remotes::AudioAdConfig& Config() const = 0;

private:
    void UpdateProportion() final;
    void SetDetailsState() final;

    bool _isPlaying = false;
};

} // namespace ExQiv::Advertisement::Gadsme
