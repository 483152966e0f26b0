#include "engine/deform/bulge.hpp"

#include <algorithm>

namespace Engine {
namespace {

/// A springy release swings past zero; the foam then swells, by at most this share.
constexpr float MostSwell = 0.2f;

} // namespace

Dent Bulge::ToDent() const {
    const float yaw = glm::radians(_gizmo.rotation.y);
    const Vec2 along{std::sin(yaw), std::cos(yaw)};
    const Vec2 across{along.y, -along.x};
    const float pinch = _chordLength > 0 ? _amount.z / (AmountPerPinchedUnit * _chordLength) : 0;
    return {
        .origin = across * (-_gizmo.position.x / _gizmo.scale.x),
        .along = along,
        .pinch = std::clamp(pinch, -MostSwell, Dent::MostPinch),
        .depth = std::clamp(_amount.y / FullGrooveAmount, -MostSwell, 1.0f),
        .spread = UsualFallOff / std::max(_fallOff.x, 1.0f),
    };
}

} // namespace Engine
