#pragma once

#include "game/bands/band.hpp"
#include "game/bands/sponge_animation.hpp"
#include "engine/tween/tween.hpp"

/// A cut band snaps open and fades while its dent springs back; then both are destroyed. Make it with
/// `std::make_shared`; while it plays it keeps itself alive, and it stops with its band.
class SpongeBandCutAnimation final : public ISpongeAnimation,
                                     public std::enable_shared_from_this<SpongeBandCutAnimation> {
public:
    using Callback = std::function<void(ISpongeAnimation&)>;

    /// `curve` eases the dent's release.
    SpongeBandCutAnimation(Ref<Engine::Bulge> bulge, Band& band, Engine::Curve curve, float duration,
                           Action onUpdate, Callback onComplete = {});

    void Play() override;
    /// Takes a playing animation to its end, callback included.
    void Complete();
    bool Completed() const { return _completed; }

    /// Sets the dent's amount.
    void SetProgress(Vec3 value);
    /// Sets the band's cut blend shape.
    void SetBandProgress(float value);

private:
    void OnComplete();

    Ref<Engine::Bulge> _bulge;
    Ref<Band> _band;
    Engine::Curve _curve;
    float _duration;
    Action _onUpdate;
    Callback _onComplete;
    Engine::Tween _animation;
    bool _completed = false;
};
