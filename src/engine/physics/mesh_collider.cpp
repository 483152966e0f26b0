/*
 * Casts rays at a mesh's triangles with an Embree scene that is refitted when the mesh's version
 * changes. `Collider::DistanceAlong` calls `LocalBounds` before `Intersect`, and that order
 * matters: `LocalBounds` brings tree and bounds up to date, and `Intersect` then casts into the
 * tree as it stands. Triangle indices are copied once, at construction, while positions are copied
 * at each refit.
 */
#include "engine/physics/mesh_collider.hpp"

#include "engine/core/store.hpp"

#include <embree3/rtcore.h>

#include <cstring>
#include <limits>

namespace Engine {
namespace {

/// A ray is cast from this far before the bounds, which the surface may touch.
constexpr float RunUp = 0.01f;

struct RayDevice {
    // A mesh of our size is refitted sooner than other threads can be woken.
    std::unique_ptr<RTCDeviceTy, decltype(&rtcReleaseDevice)> handle{rtcNewDevice("threads=1"),
                                                                     rtcReleaseDevice};
};

} // namespace

/// The search tree over one mesh's triangles.
class MeshCollider::Tree final {
public:
    // Leaves the positions unfilled and the scene uncommitted, so `Refit` must run before the
    // first `Cast`. The empty `_fittedVersion` sees to that.
    explicit Tree(const MeshData& mesh) {
        const RTCDevice device = Static<RayDevice>().handle.get();
        _scene.reset(rtcNewScene(device));
        // Robust mode keeps rays from slipping through the edge between two triangles; dynamic
        // mode suits a scene that is committed again and again.
        rtcSetSceneFlags(_scene.get(), RTC_SCENE_FLAG_DYNAMIC | RTC_SCENE_FLAG_ROBUST);
        rtcSetSceneBuildQuality(_scene.get(), RTC_BUILD_QUALITY_LOW);

        _geometry.reset(rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE));
        rtcSetGeometryBuildQuality(_geometry.get(), RTC_BUILD_QUALITY_REFIT);
        _positions = NewBuffer<Vec3>(RTC_BUFFER_TYPE_VERTEX, RTC_FORMAT_FLOAT3, mesh.positions.size());
        // Three indices make a triangle, so 36 of them need room for 12.
        const auto triangles =
            NewBuffer<glm::uvec3>(RTC_BUFFER_TYPE_INDEX, RTC_FORMAT_UINT3, mesh.indices.size() / 3);
        std::memcpy(triangles.data(), mesh.indices.data(), triangles.size_bytes());
        rtcAttachGeometry(_scene.get(), _geometry.get());
    }

    void Refit(const MeshData& mesh) {
        // The buffer was sized at construction; more vertices would be written past its end.
        if (mesh.positions.size() != _positions.size()) {
            throw std::logic_error("A collider's mesh must keep its vertices.");
        }
        std::ranges::copy(mesh.positions, _positions.begin());
        // Embree must be told of the changed buffer, then the geometry is committed, then the
        // scene that holds it. Rays see the new positions only after the last step.
        rtcUpdateGeometryBuffer(_geometry.get(), RTC_BUFFER_TYPE_VERTEX, 0);
        rtcCommitGeometry(_geometry.get());
        rtcCommitScene(_scene.get());
    }

    /// In lengths of `direction`.
    std::optional<float> Cast(Vec3 origin, Vec3 direction) const {
        // Embree shortens `tfar` to the nearest hit and fills in `geomID`, which therefore starts
        // as invalid to mark a miss. `tnear` is left at 0, so nothing behind the origin counts.
        RTCRayHit query{
            .ray = {.org_x = origin.x,
                    .org_y = origin.y,
                    .org_z = origin.z,
                    .dir_x = direction.x,
                    .dir_y = direction.y,
                    .dir_z = direction.z,
                    .tfar = std::numeric_limits<float>::infinity(),
                    .mask = ~0u},
            .hit = {.geomID = RTC_INVALID_GEOMETRY_ID},
        };
        RTCIntersectContext context;
        rtcInitIntersectContext(&context);
        rtcIntersect1(_scene.get(), &context, &query);
        return query.hit.geomID != RTC_INVALID_GEOMETRY_ID ? std::optional(query.ray.tfar) : std::nullopt;
    }

private:
    // The geometry owns the memory; the span is only a view that lives as long as the geometry's
    // buffer.
    template <class T>
    std::span<T> NewBuffer(RTCBufferType type, RTCFormat format, std::size_t count) {
        return {static_cast<T*>(rtcSetNewGeometryBuffer(_geometry.get(), type, 0, format, sizeof(T), count)),
                count};
    }

    std::unique_ptr<RTCSceneTy, decltype(&rtcReleaseScene)> _scene{nullptr, rtcReleaseScene};
    std::unique_ptr<RTCGeometryTy, decltype(&rtcReleaseGeometry)> _geometry{nullptr, rtcReleaseGeometry};
    std::span<Vec3> _positions;
};

// `_mesh` is declared before `_tree`, so it is already set when the tree reads its data.
MeshCollider::MeshCollider(MeshPtr mesh)
    : _mesh(std::move(mesh)), _tree(std::make_unique<Tree>(_mesh->Data())) {}

// Defined here because the `unique_ptr` needs the complete `Tree` to delete it.
MeshCollider::~MeshCollider() = default;

Bounds MeshCollider::LocalBounds() {
    if (_fittedVersion != _mesh->Version()) {
        _fittedVersion = _mesh->Version();
        _tree->Refit(_mesh->Data());
        _bounds = _mesh->CalculateBounds();
    }
    return _bounds;
}

std::optional<double> MeshCollider::Intersect(const LocalRay& ray, double entry) {
    // The tree works in single precision, so the ray is first brought near.
    const double start = std::max(0.0, entry - RunUp);
    const std::optional<float> rest = _tree->Cast(ray.origin + ray.direction * start, ray.direction);
    return rest ? std::optional(start + *rest) : std::nullopt;
}

} // namespace Engine
