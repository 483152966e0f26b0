/*
 * Plays tweens, single ones and sequences alike. `Update` adds the frame's game or real time step
 * to a tween's elapsed time and hands the sum to `Seek`, which works out the loop and the place in
 * it, shows that and then runs the callbacks. A state without `apply` passes its time on to its
 * parts, which are sought in turn. What has completed, lost its owner or become a part leaves the
 * list after the pass.
 */
#include "engine/tween/tween_player.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/take_if.hpp"
#include "engine/core/time.hpp"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

/// Keeps a whole number of frames from taking one more through rounding.
constexpr float Slack = 1e-5f;

} // namespace

float TweenState::FullDuration() const {
    // No time reaches infinity, so an endless tween is never at its end.
    return loops == Forever ? std::numeric_limits<float>::infinity() : delay + duration * float(loops);
}

void TweenState::Seek(float time) {
    if (!owner.IsAlive() || time < delay) {
        return;
    }
    const bool atEnd = time >= FullDuration() - Slack;
    // With delay 0.5, duration 1 and three yoyo loops, time 2 is halfway through loop 1, which
    // runs backwards.
    const int loop = atEnd ? loops - 1 : duration > 0 ? static_cast<int>((time - delay) / duration) : 0;
    const float inLoop = atEnd ? duration : time - delay - duration * float(loop);
    const auto isBackwards = [&](int index) { return loopType == LoopType::Yoyo && index % 2 == 1; };

    // Set first, so that a callback that asks for completion does not get it twice.
    const bool completesNow = atEnd && !completed;
    completed = atEnd;

    // Takes the parts to the old loop's end and then to the new one's start, so that none misses
    // its end. On a restart this also rewinds them.
    if (loop > _loop && !parts.empty()) {
        Show(isBackwards(_loop) ? 0 : duration);
        Show(isBackwards(loop) ? duration : 0);
    }
    _loop = loop;
    Show(isBackwards(loop) ? duration - inLoop : inLoop);

    if (onUpdate && owner.IsAlive()) {
        onUpdate();
    }
    if (completesNow && onComplete && owner.IsAlive()) {
        onComplete();
    }
}

void TweenState::Show(float time) {
    if (apply) {
        apply(ease(duration > 0 ? time / duration : 1));
    } else {
        ShowParts(time);
    }
}

void TweenState::ShowParts(float time) {
    const float previous = std::exchange(_shownTime, time);
    if (time >= previous) {
        for (const Part& part : parts) {
            if (owner.IsAlive() && !part.tween->completed && time >= part.start) {
                part.tween->Seek(time - part.start);
            }
        }
        return;
    }
    // Runs from last to first, so that the earliest part has the last word on a shared value.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        TweenState& tween = *part->tween;
        if (previous >= part->start && time < part->start + tween.FullDuration()) {
            if (tween.duration > 0) {
                // `Seek` ignores times before the delay, so a part rewound past its start is shown
                // at its start.
                tween.Seek(std::max(time - part->start, tween.delay));
            }
            tween.completed = false;
        }
    }
}

void TweenPlayer::Add(std::shared_ptr<TweenState> tween) {
    _tweens.push_back(std::move(tween));
}

void TweenPlayer::Update() {
    const float scaledStep = Time::DeltaTime();
    const float realStep = Time::UnscaledDeltaTime();
    // Tweens that callbacks make begin in the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        const float step = tween.realtime ? realStep : scaledStep;
        if (tween.IsActive() && !tween.isPart && step > 0) {
            if (!Debug::Guarded([&] { tween.Seek(tween.elapsed += step); })) {
                tween.owner = {};
            }
        }
    }
    // A part leaves the list but keeps its state, because its sequence still plays it.
    const auto isOffTheList = [](const auto& tween) { return !tween->IsActive() || tween->isPart; };
    for (const auto& tween : TakeIf(_tweens, isOffTheList)) {
        // A callback may hold its own tween's handle, and the two would keep each other for good.
        if (!tween->isPart) {
            *tween = {};
        }
    }
}

void TweenPlayer::Clear() {
    for (const auto& tween : std::exchange(_tweens, {})) {
        *tween = {};
    }
}

std::vector<std::shared_ptr<TweenState>> TweenPlayer::OwnedBy(const Owner& owner) const {
    const Lifetime lifetime = owner.GetLifetime();
    std::vector<std::shared_ptr<TweenState>> owned;
    // Parts are left out, since their sequence answers for them.
    std::ranges::copy_if(_tweens, std::back_inserter(owned),
                         [&](const auto& tween) { return tween->owner == lifetime && !tween->isPart; });
    return owned;
}

} // namespace Engine
