#pragma once

#include "engine/render/mesh.hpp"

#include <span>

/// One point of the centre line of a length of rubber.
struct TubePoint {
    Vec3 position{0};
    float radius = 0;
    /// World units by which the point is drawn in front of where it is.
    float lift = 0;
    /// 1 where the rubber lies on top of things, 0 where it runs under them.
    float exposure = 1;
};

enum class TubeEnds { Open, Rounded };

/// Adds a round tube along at least two points, with the attributes that the band shader reads.
void AddTube(Engine::MeshData& mesh, std::span<const TubePoint> line, TubeEnds ends);
