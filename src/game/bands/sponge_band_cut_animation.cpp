/*
 * Plays the end of a cut band. For one duration the dent is released while the band's cut shape
 * opens and the band widens, and after that the band fades. A band cutting in the same material is
 * activated as soon as the sequence has been set up. The dent is optional, so each use of it is
 * checked first.
 */
#include "game/bands/sponge_band_cut_animation.hpp"

#include "game/bands/band_cutting.hpp"
#include "engine/deform/bulge.hpp"

using namespace Engine;

namespace {

constexpr float Widening = 1.3f;
constexpr float FadeDuration = 0.2f;

} // namespace

SpongeBandCutAnimation::SpongeBandCutAnimation(Ref<Bulge> bulge, Band& band, Curve curve, float duration,
                                               Action onUpdate, Callback onComplete)
    : _bulge(std::move(bulge)),
      _band(band),
      _curve(std::move(curve)),
      _duration(duration),
      _onUpdate(std::move(onUpdate)),
      _onComplete(std::move(onComplete)) {}

void SpongeBandCutAnimation::Play() {
    MarkPlayed();
    const auto self = shared_from_this();
    Band& band = *_band;
    // Read once, before the tween changes it. A scale of 2 along x grows to 2.6, y goes to 1 and z
    // is kept.
    const Vec3 scale = band.Scale();

    const Tween release = TweenBetween(band, _bulge ? _bulge->Amount() : Vec3(0), Vec3(0), _duration,
                                       [self](Vec3 amount) { self->SetProgress(amount); });
    // Starts from the weight that the band has now, so a cut that is already partly open does not
    // jump back.
    const Tween snap = TweenBetween(band, band.CutBlendShapeProgress(), 100, _duration,
                                    [self](float weight) { self->SetBandProgress(weight); });
    _animation =
        Sequence(band)
            .Append(release.With(_curve))
            .Join(snap)
            .Join(TweenProperty(band, &Band::Scale, &Band::SetScale, {scale.x * Widening, 1, scale.z},
                                _duration))
            .Append(TweenProperty(band, &Band::FadeProgress, &Band::SetFadeProgress, 0, FadeDuration))
            .OnComplete([self] { self->OnComplete(); });

    MakeBandCutting(band.MidPoint(), band.Object().Rotation()).Activate(band.BandMaterial());
}

void SpongeBandCutAnimation::Complete() {
    _animation.Complete();
}

void SpongeBandCutAnimation::SetProgress(Vec3 value) {
    if (_bulge) {
        _bulge->SetAmount(value);
    }
    if (_onUpdate) {
        _onUpdate();
    }
}

void SpongeBandCutAnimation::SetBandProgress(float value) {
    _band->SetCutBlendShapeProgress(value);
}

// The callback comes last, when the band's object and the dent have already been told to go, so it
// must not count on either of them.
void SpongeBandCutAnimation::OnComplete() {
    _completed = true;
    _band->Object().Destroy();
    if (_bulge) {
        _bulge->Remove();
    }
    if (_onComplete) {
        _onComplete(*this);
    }
}
