/*
 * Moves transforms by tween, ends tweens early and turns spans of time into waits. A path tween
 * maps its progress to a distance, and `PointAlong` walks the legs to find the point there, so
 * progress is shared out by length and not by number of points.
 */
#include "toolkit/extensions/tweens.hpp"

#include <stdexcept>

namespace Extensions {

using Engine::Transform;
using Engine::Tween;

namespace {

float Length(const std::vector<Vec3>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
    }
    return length;
}

Vec3 PointAlong(const std::vector<Vec3>& path, float distance) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float leg = glm::distance(path[i - 1], path[i]);
        // A leg of no length is passed over, as it would divide by zero. With legs of 3 and 4, a
        // distance of 5 leaves 2 for the second, which is half of it.
        if (leg > 0 && distance < leg) {
            return Engine::Lerp(path[i - 1], path[i], distance / leg);
        }
        distance -= leg;
    }
    // Reached at the full distance, or when rounding leaves a little over. The path must not be
    // empty.
    return path.back();
}

} // namespace

void SafeKill(const Tween& tween, bool complete) {
    if (complete) {
        tween.Complete();
    }
    tween.Kill();
}

void SafeComplete(const Tween& tween, bool withCallbacks) {
    if (!withCallbacks) {
        // Emptied before `Complete`, so that it finds no callbacks to run.
        tween.OnUpdate({}).OnComplete({});
    }
    tween.Complete();
}

Tween DOPathWithSpeed(Transform& transform, std::vector<Vec3> path, float speed) {
    // Written this way round, it refuses NaN too.
    if (!(speed > 0)) {
        throw std::invalid_argument("A path needs a speed above zero");
    }
    // Measured before the start is put in front: points 10 apart at speed 5 take 2 seconds,
    // however far away the object is.
    const float duration = Length(path) / speed;
    path.insert(path.begin(), transform.Position());
    return Tween(transform, duration, [&transform, path, length = Length(path)](float progress) {
        transform.SetPosition(PointAlong(path, progress * length));
    });
}

Tween DOLocate(Transform& transform, const Transform& location, float duration) {
    // Only the move is returned, so the caller gets no handle on the turn.
    transform.TweenRotation(location.Rotation(), duration);
    return transform.TweenPosition(location.Position(), duration);
}

WaitForSeconds WaitFor(std::chrono::duration<float> span) {
    return WaitForSeconds(span.count(), true);
}

WaitForSeconds WaitFor(const Tween& tween) {
    const std::chrono::duration<float> duration(tween.FullDuration());
    return WaitFor(std::chrono::duration_cast<std::chrono::milliseconds>(duration));
}

} // namespace Extensions
