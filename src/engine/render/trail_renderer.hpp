#pragma once

#include "engine/render/renderer.hpp"

#include <deque>

namespace Engine {

/// Draws a ribbon that faces the camera along the way that its object has just come. u runs from 0 at the
/// object to 1 at the tail, v across. The way is forgotten when the renderer is switched off.
class TrailRenderer final : public Renderer {
public:
    /// `width` is in world units over u; a point of the way lasts for `lifetime` seconds.
    TrailRenderer(Material material, Curve width, float lifetime);

    void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnEnable() override;
    void LateUpdate() override;

    /// The smoothed way at `u`.
    Vec3 PositionAt(float u) const;

    Material _material;
    Curve _width;
    float _lifetime;
    /// The newest first.
    std::deque<Point> _points;
    MeshPtr _mesh = Mesh::Create();
};

} // namespace Engine
