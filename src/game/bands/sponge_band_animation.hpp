#pragma once

#include "game/bands/band.hpp"
#include "game/bands/sponge_animation.hpp"
#include "game/sponge/bulge_animation.hpp"
#include "engine/tween/tween.hpp"

class Squeezer;

/// Snaps a released band onto the sponge: it closes in until it touches the top, and from then on the dent
/// grows and the band sinks with it. Make it with `std::make_shared`; while it plays it keeps itself alive,
/// and it stops with its band.
class SpongeBandAnimation final : public ISpongeAnimation,
                                  public std::enable_shared_from_this<SpongeBandAnimation> {
public:
    using Callback = std::function<void(ISpongeAnimation&)>;

    /// Measures the sponge without and with the dent, and tells the band where it will end.
    SpongeBandAnimation(Band& band, BulgeAnimation spongeAnimation, Squeezer& squeezer, Engine::Curve curve,
                        Vec3 firstPos, Vec3 secondPos, float duration, Action onUpdate, Callback onComplete);

    void Play() override;
    /// Reaches the end within the call.
    void PlayImmediate();
    /// Takes a playing animation to its end, callback included.
    void Complete();
    /// Stops where it is.
    void Kill();

    void SetProgress(float progress);
    void SetProgress(float time, float duration) { SetProgress(time / duration); }

private:
    void ApplyFrame();
    void OnComplete();

    Ref<Band> _band;
    BulgeAnimation _spongeAnimation;
    Engine::Curve _aCurve;
    float _duration;
    Action _onUpdate;
    Callback _onComplete;

    Band::Span _bandStart;
    /// The height at which the band touches the undented sponge.
    float _bandMidY = 0;
    Band::Span _bandEnd;
    Vec3 _spongeEndAmount{0};

    float _currentProgress = 0;
    Engine::Tween _tween;
    bool _completed = false;
};
