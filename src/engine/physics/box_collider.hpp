#pragma once

#include "engine/physics/collider.hpp"

namespace Engine {

/// A box in its object's space. It may be flat. A ray that starts inside does not hit it.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 center = Vec3(0), Vec3 size = Vec3(1)) : _center(center), _size(size) {}

    Vec3 Center() const { return _center; }
    Vec3 Size() const { return _size; }

private:
    Bounds LocalBounds() override {
        return {_center - glm::abs(_size) / 2.0f, _center + glm::abs(_size) / 2.0f};
    }
    std::optional<double> Intersect(const LocalRay& /*ray*/, double entry) override {
        return entry >= 0 ? std::optional(entry) : std::nullopt;
    }

    Vec3 _center;
    Vec3 _size;
};

} // namespace Engine
