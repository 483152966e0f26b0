/*
 * Measures how far along a world ray a collider is hit. The ray is taken into the object's space
 * and tested against the local bounds, and the derived shape's `Intersect` is asked only if it
 * meets them. Enabling a collider enters it in the list that `Physics::Raycast` walks.
 */
#include "engine/physics/collider.hpp"

#include "engine/scene/enabled_components.hpp"

#include <limits>

namespace Engine {
namespace {

/// An axis that is scaled to nothing counts as this long, so that the object's matrix has an inverse.
constexpr float ShortestAxis = 1e-7f;

// Intersects the spans in which the ray is between each pair of faces. For a box from 2 to 4 on
// the ray's axis, a start at 0 gives 2 and a start at 3 gives -1. A box wholly behind is a miss,
// as is a zero direction, whose entry stays infinite.
std::optional<double> EntryInto(const Bounds& box, glm::dvec3 origin, glm::dvec3 direction) {
    double entry = -std::numeric_limits<double>::infinity();
    double exit = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const double toMin = box.min[axis] - origin[axis];
        const double toMax = box.max[axis] - origin[axis];
        if (direction[axis] != 0) {
            const double atMin = toMin / direction[axis];
            const double atMax = toMax / direction[axis];
            entry = std::max(entry, std::min(atMin, atMax));
            exit = std::min(exit, std::max(atMin, atMax));
        } else if (toMin > 0 || toMax < 0) {
            return std::nullopt;
        }
    }
    return entry <= exit && exit >= 0 && std::isfinite(entry) ? std::optional(entry) : std::nullopt;
}

} // namespace

Bounds Collider::WorldBounds() {
    const Bounds local = LocalBounds();
    const Vec3 center = Object().TransformPoint(local.Center());
    Vec3 extent(0);
    // Summing the absolute axes encloses the turned box: a unit cube turned 45 degrees about z
    // reaches 0.707 in x instead of 0.5.
    for (int axis = 0; axis < 3; ++axis) {
        extent += glm::abs(Vec3(Object().LocalToWorld()[axis])) * (local.Size()[axis] / 2);
    }
    return {center - extent, center + extent};
}

std::optional<double> Collider::DistanceAlong(const Ray& ray) {
    const glm::dmat4& toLocal = WorldToLocal();
    // The direction is not normalised again. At a scale of 2 it becomes half as long, so the
    // distance along it still counts world units.
    const LocalRay local{toLocal * glm::dvec4(ray.origin, 1), toLocal * glm::dvec4(ray.direction, 0)};
    const std::optional<double> entry = EntryInto(LocalBounds(), local.origin, local.direction);
    return entry ? Intersect(local, *entry) : std::nullopt;
}

void Collider::OnEnable() {
    EnabledComponents<Collider>::Add(*this);
}

void Collider::OnDisable() {
    EnabledComponents<Collider>::Remove(*this);
}

const glm::dmat4& Collider::WorldToLocal() {
    // The unaltered matrix is kept for this comparison, so the inverse is computed again only
    // after the object's matrix changes. Both start as identity and thus agree.
    if (_localToWorld != Object().LocalToWorld()) {
        _localToWorld = Object().LocalToWorld();
        glm::dmat4 invertible = _localToWorld;
        for (int axis = 0; axis < 3; ++axis) {
            if (glm::length(invertible[axis]) < ShortestAxis) {
                invertible[axis] = glm::mat4_cast(Object().Rotation())[axis] * ShortestAxis;
            }
        }
        _worldToLocal = glm::inverse(invertible);
    }
    return _worldToLocal;
}

} // namespace Engine
