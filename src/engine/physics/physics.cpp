/*
 * Finds the nearest hit by asking every enabled collider on the wanted layers in turn.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/enabled_components.hpp"

namespace Engine::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    // An infinite or NaN component makes the dot product non-finite, so one test covers both
    // vectors.
    const bool isSound = glm::length(ray.direction) > 0 && std::isfinite(glm::dot(ray.origin, ray.direction));
    if (!isSound) {
        return std::nullopt;
    }
    std::optional<RaycastHit> nearest;
    for (Collider* collider : EnabledComponents<Collider>::All()) {
        if (!collider->Object().Layer().Overlaps(layers)) {
            continue;
        }
        const std::optional<double> distance = collider->DistanceAlong(ray);
        // Each hit tightens the limit: after one at 5, another at 7 is passed over. Of two equal
        // distances, the later collider wins. Distances count lengths of `direction`, which is not
        // normalised here.
        if (distance && *distance <= (nearest ? nearest->distance : maxDistance)) {
            const glm::dvec3 point = glm::dvec3(ray.origin) + glm::dvec3(ray.direction) * *distance;
            nearest = {.point = point, .distance = static_cast<float>(*distance), .collider = collider};
        }
    }
    return nearest;
}

} // namespace Engine::Physics
