#include "engine/render/trail_renderer.hpp"

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"

namespace Engine {
namespace {

constexpr std::uint32_t Segments = 40;
/// A slow finger would otherwise leave a zigzag of tiny steps.
constexpr float MinPointDistance = 0.08f;

} // namespace

TrailRenderer::TrailRenderer(Material material, Curve width, float lifetime)
    : _material(std::move(material)), _width(std::move(width)), _lifetime(lifetime) {}

void TrailRenderer::Collect(const Camera& camera, std::vector<DrawItem>& items) {
    if (_points.size() < 2) {
        return;
    }
    // A short trail is thin too, or it would be a blot.
    const float fullness = Clamp01(glm::distance(_points.front().position, _points.back().position));

    MeshData& mesh = _mesh->Edit();
    mesh.Clear();
    for (std::uint32_t i = 0; i <= Segments; ++i) {
        const float u = float(i) / Segments;
        const Vec3 position = PositionAt(u);
        const Vec3 direction = PositionAt(u + 1.0f / Segments) - PositionAt(u - 1.0f / Segments);
        const Vec3 across = Normalized(glm::cross(direction, camera.Object().Position() - position));
        for (const float v : {0.0f, 1.0f}) {
            mesh.positions.push_back(position + across * ((v - 0.5f) * _width.Evaluate(u) * fullness));
            mesh.uvs.emplace_back(u, v);
        }
        if (i > 0) {
            mesh.AddQuadIndices(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
        }
    }
    items.push_back({_mesh, &_material});
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    _points = {{Object().Position(), Time::Now()}};
}

void TrailRenderer::LateUpdate() {
    // The newest point stays, so that the way goes on from where it has rested.
    while (_points.size() > 1 && Time::Now() - _points.back().time > _lifetime) {
        _points.pop_back();
    }
    if (glm::distance(Object().Position(), _points.front().position) >= MinPointDistance) {
        _points.push_front({Object().Position(), Time::Now()});
    }
}

Vec3 TrailRenderer::PositionAt(float u) const {
    const int last = static_cast<int>(_points.size()) - 1;
    const auto point = [&](int index) { return _points[glm::clamp(index, 0, last)].position; };
    // Each corner is rounded off between the middles of its two sides.
    const float place = Clamp01(u) * float(last + 1);
    const int corner = static_cast<int>(place);
    const float t = place - float(corner);
    const Vec3 from = (point(corner - 1) + point(corner)) / 2.0f;
    const Vec3 to = (point(corner) + point(corner + 1)) / 2.0f;
    return Lerp(Lerp(from, point(corner), t), Lerp(point(corner), to, t), t);
}

} // namespace Engine
