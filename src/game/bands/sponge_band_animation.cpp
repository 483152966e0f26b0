/*
 * Drives a band from its stretched pose onto the sponge. The constructor squeezes the sponge for a
 * moment to measure both ends of the way, then undoes the squeeze, and each later frame is worked
 * out from those measurements and one progress value. Play tweens that progress and PlayImmediate
 * sets it to 1; both finish in the same step, which attaches the band and runs the callback.
 */
#include "game/bands/sponge_band_animation.hpp"

#include "game/sponge/squeezer.hpp"

using namespace Engine;

namespace {

/// How far `value` has come on the way between the two; a way of no length is over at once.
float ShareOfWay(float from, float to, float value) {
    // It works downwards too: from 4 to 2, a value of 3 gives 0.5. The check keeps equal ends from
    // dividing by zero.
    return from == to ? 1 : (value - from) / (to - from);
}

} // namespace

SpongeBandAnimation::SpongeBandAnimation(Band& band, BulgeAnimation spongeAnimation, Squeezer& squeezer,
                                         Curve curve, Vec3 firstPos, Vec3 secondPos, float duration,
                                         Action onUpdate, Callback onComplete)
    : _band(band),
      _spongeAnimation(std::move(spongeAnimation)),
      _aCurve(std::move(curve)),
      _duration(duration),
      _onUpdate(std::move(onUpdate)),
      _onComplete(std::move(onComplete)) {
    band.SetAttachBlendShapeProgress(0);
    band.SetAttachBendBlendShapeProgress(0);
    band.ToPerfectStretchPosition();
    _bandStart = band.CalculateCurrentPoints();
    // Has to be read before the squeeze below, while the sponge is still undented.
    _bandMidY = Band::MeasureSponge(firstPos, secondPos).top;

    _spongeEndAmount = squeezer.GetSqueezeAmount(firstPos, secondPos);
    _spongeAnimation.SetFrame(_spongeEndAmount);
    // The dent must be in place before the band is stretched and measured again, because the end
    // of the way is read from the dented sponge.
    squeezer.ForceUpdateWithoutNotifying();
    band.ToPerfectStretchPosition();
    _bandEnd = Band::MeasureSponge(firstPos, secondPos);
    _spongeAnimation.SetFrame(Vec3(0));
    // In another band's groove there is no depth left to sink by, and yet the dent needs its time to grow.
    _bandMidY = std::max(_bandMidY, (_bandStart.top + _bandEnd.top) / 2);

    band.SetAttachedPoints(_bandEnd.left, _bandEnd.right);
}

void SpongeBandAnimation::Play() {
    MarkPlayed();
    const auto self = shared_from_this();
    // Starts from the current progress, so a position set earlier is carried on from, over the
    // full duration.
    _tween = TweenBetween(*_band, _currentProgress, 1, _duration, [self](float progress) {
                 self->SetProgress(progress);
             }).OnComplete([self] { self->OnComplete(); });
}

void SpongeBandAnimation::PlayImmediate() {
    // The callback may let go of this animation.
    const auto self = shared_from_this();
    SetProgress(1);
    OnComplete();
}

void SpongeBandAnimation::Complete() {
    if (!_completed) {
        _tween.Complete();
    }
}

void SpongeBandAnimation::Kill() {
    _tween.Kill();
}

void SpongeBandAnimation::SetProgress(float progress) {
    _currentProgress = progress;
    ApplyFrame();
    if (_onUpdate) {
        _onUpdate();
    }
}

void SpongeBandAnimation::ApplyFrame() {
    const float eased = _aCurve.Evaluate(_currentProgress);
    const float top = Lerp(_bandStart.top, _bandEnd.top, eased);
    // With a start of 4, a middle of 2 and an end of 1, a top of 3 gives closing 0.5 and sinking
    // 0, and a top of 1.5 gives closing 1 and sinking 0.5. The dent therefore waits until the band
    // has closed in.
    const float closing = top > _bandMidY ? ShareOfWay(_bandStart.top, _bandMidY, top) : 1;
    const float sinking = top < _bandMidY ? ShareOfWay(_bandMidY, _bandEnd.top, top) : 0;

    _spongeAnimation.SetFrame(_spongeEndAmount * sinking);
    _band->FitTo(
        {Lerp(_bandStart.left, _bandEnd.left, eased), Lerp(_bandStart.right, _bandEnd.right, eased), top});
    _band->SetAttachBlendShapeProgress(closing * 100);
    _band->SetAttachBendBlendShapeProgress(sinking * 100);
}

void SpongeBandAnimation::OnComplete() {
    // Set before the callback, so that a call to Complete from within it does nothing.
    _completed = true;
    _band->SetAttached(true);
    if (_onComplete) {
        _onComplete(*this);
    }
}
