#pragma once

#include "engine/scene/component.hpp"

#include <optional>

namespace Engine {

/// A shape that rays can hit while the component is enabled and its object active. It follows its object
/// at once.
class Collider : public Component {
public:
    Bounds WorldBounds();

    /// How far along `ray` this shape is hit.
    std::optional<double> DistanceAlong(const Ray& ray);

protected:
    /// A ray in the object's space that still counts distances in world units. It has double precision
    /// because it may start thousands of times further away than the shape is large.
    struct LocalRay {
        glm::dvec3 origin;
        glm::dvec3 direction;
    };

    virtual Bounds LocalBounds() = 0;
    /// `entry` is where the ray meets `LocalBounds`; it is negative when the ray starts inside them.
    virtual std::optional<double> Intersect(const LocalRay& ray, double entry) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    const glm::dmat4& WorldToLocal();

    Mat4 _localToWorld{1};
    glm::dmat4 _worldToLocal{1};
};

} // namespace Engine
