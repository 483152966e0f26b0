#pragma once

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace Engine {

class Camera;

/// One mesh to draw in this frame.
struct DrawItem {
    MeshPtr mesh;
    /// Stays where it is until the frame has been drawn.
    const Material* material = nullptr;
    /// The identity for a mesh in world space.
    Mat4 localToWorld{1};
};

/// A component that cameras draw while it is enabled and its object lies on one of their layers.
class Renderer : public Component {
public:
    /// Within one render queue, a higher order is drawn later.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Adds what `camera` is to draw. It is called only for frames that are drawn, so this is the place to
    /// rebuild a mesh that changes all the time.
    virtual void Collect(const Camera& camera, std::vector<DrawItem>& items) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
};

} // namespace Engine
