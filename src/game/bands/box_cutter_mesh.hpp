#pragma once

#include "engine/render/mesh.hpp"

/// A snap-off knife in vertex colours. It lies on its side, with the tip of the blade at the origin and the
/// handle along x.
Engine::MeshPtr BuildBoxCutterMesh();
