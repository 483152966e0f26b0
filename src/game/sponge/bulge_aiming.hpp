#pragma once

#include "engine/deform/bulge.hpp"

/// How a band's line becomes a bulge, in the game and in the level editor alike.
namespace Gameplay::BulgeAiming {

/// The sponge's width, as it is dented now, on the line through two points at `height`. A ray that misses
/// counts as a hit at the world's origin.
float MeasureWidth(Vec3 first, Vec3 second, float height);

/// Lays `bulge` along the line through two points, where the sponge measures `width`.
void Aim(Engine::Bulge& bulge, Vec3 first, Vec3 second, float width);

/// The amount of a bulge whose band has sunk in fully.
Vec3 FullAmount(float squeezeFactor, float width);

/// A new bulge on a sponge that stands at rest, as deep as a band through the two points leaves it.
Engine::Bulge& AddFullBulge(GameObject& sponge, Vec3 first, Vec3 second, float squeezeFactor);

} // namespace Gameplay::BulgeAiming
