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

/// Plays by itself at the triggers of its entry.
class GadsmeInterstitialAudioAd final : public GadsmeAudioAd {
public:
    using GadsmeAudioAd::GadsmeAudioAd;

    bool HasTrigger(std::string_view trigger) const;
    /// Also needs the entry's four intervals to have passed.
    bool IsReady() const override;

private:
    void Awake() override;
    const Remotes::AdObjectConfigBase* TryPullConfigs() override;
    const Remotes::AudioAdConfig& Config() const override { return _config; }

    bool HaveIntervalsPassed() const;

    Remotes::InterstitialAudioAdConfig _config;
};

/// Plays when the player asks, for a reward.
class GadsmeRewardedAudioAd final : public GadsmeAudioAd {
public:
    using GadsmeAudioAd::GadsmeAudioAd;

    bool IsReady() const override;

private:
    void Awake() override;
    const Remotes::AdObjectConfigBase* TryPullConfigs() override;
    const Remotes::AudioAdConfig& Config() const override { return _config; }

    Remotes::RewardedAudioAdConfig _config;
};

} // namespace ExQiv::Advertisement::Gadsme
