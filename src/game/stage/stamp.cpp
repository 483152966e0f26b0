/*
 * Builds a stamp out of swept meshes and keeps a flat shadow under it. A design read from JSON
 * gives each piece an outline and a profile; the profile's corners are cut, and Sweep turns the
 * pair into a mesh. The shadow is swept from the same plate outline, and LateUpdate places it anew
 * from the stamp's position and heading.
 */
#include "game/stage/stamp.hpp"

#include "engine/assets/json_reader.hpp"
#include "engine/deform/outline.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace {

using Engine::Material;
using Engine::MeshData;
using Engine::Outline;

constexpr int PlateSegments = 96;
constexpr int RoundSegments = 40;

/// Where the shadow lies, and how far it slides for each unit that the stamp is above that.
constexpr float ShadowHeight = 0.6f;
constexpr Vec3 ShadowSlide{0.3f, 0, -0.2f};
/// The shadow covers the sponge and its bands; the stamp covers the shadow.
constexpr int ShadowQueue = Engine::RenderQueue::Overlay;

/// A circle of radius 1 whose radius swells `lobes` times by `swell`.
Outline Rosette(int lobes, float swell) {
    Outline outline;
    for (int i = 0; i < RoundSegments; ++i) {
        const float turn = glm::two_pi<float>() * i / RoundSegments;
        // The sine is zero at each tip and one midway between two. With 5 lobes and a swell of
        // 0.48, the radius is 1 at i = 0, 0.52 at i = 4 (36 degrees) and 1 again at i = 8. A swell
        // of 0 leaves a circle.
        const float radius = 1 - swell * std::abs(std::sin(turn * lobes / 2));
        outline.points.push_back(Vec2(-std::sin(turn), std::cos(turn)) * radius);
    }
    return outline;
}

Outline OutlineOf(StampDesign::Section section, const Outline& plate) {
    using enum StampDesign::Section;
    return section == Plate ? plate : Rosette(5, section == Star ? 0.48f : 0);
}

// Replaces each inner corner with two points and keeps both ends, so n points become 2n. For
// (0,0), (1,0), (1,1) the corner gives way to (0.75,0) and (1,0.25). The line must not be empty.
std::vector<Vec2> CutCorners(const std::vector<Vec2>& line) {
    std::vector<Vec2> cut{line.front()};
    for (std::size_t i = 1; i < line.size(); ++i) {
        cut.push_back(Engine::Lerp(line[i - 1], line[i], 0.25f));
        cut.push_back(Engine::Lerp(line[i - 1], line[i], 0.75f));
    }
    cut.push_back(line.back());
    return cut;
}

// Each profile point makes a ring: its x scales the outline and its y is the height. Rings are
// stored one after another, so a point's neighbour on the next ring is `count` further on.
MeshData Sweep(const Outline& section, const std::vector<Vec2>& profile) {
    MeshData mesh;
    for (const Vec2 ring : profile) {
        for (const Vec2 point : section.points) {
            mesh.positions.emplace_back(point.x * ring.x, ring.y, point.y * ring.x);
        }
    }
    const std::size_t count = section.points.size();
    // Ends one ring early, since the last has none after it to join.
    for (std::size_t here = 0; here + count < mesh.positions.size(); ++here) {
        // The ring's last point joins up with its first: with 4 points to a ring, 7 is followed by
        // 4.
        const std::size_t next = (here + 1) % count == 0 ? here + 1 - count : here + 1;
        mesh.AddQuadIndices(here, here + count, next + count, next);
    }
    mesh.RecalculateNormals();
    return mesh;
}

void AddPiece(GameObject& stamp, const StampDesign::Piece& piece, const Outline& plate) {
    std::vector<Vec2> profile = piece.profile;
    // Each round doubles the points, so the mesh doubles with it.
    for (int i = 0; i < piece.rounding; ++i) {
        profile = CutCorners(profile);
    }
    Material material("wood", {.queue = ShadowQueue + 1});
    material.SetColor("_Color", piece.color).SetFloat("_Gloss", piece.gloss).SetFloat("_Grain", piece.grain);
    stamp.AddChild("Piece").Add<Engine::MeshRenderer>(
        Engine::Mesh::Create(Sweep(OutlineOf(piece.section, plate), profile)), std::move(material));
}

GameObject& AddShadow(GameObject& stamp, Color color, const Outline& plate) {
    // All rings lie at height 0, and the last has no width, which closes the middle.
    MeshData mesh = Sweep(plate, {{1.14f, 0}, {1.06f, 0}, {0.92f, 0}, {0.82f, 0}, {0, 0}});
    // One opacity for each ring above, in the same order, so the two lists must stay equally long.
    // The edge fades from full at 0.82 to nothing at 1.14.
    for (const float opacity : {0.0f, 0.2f, 0.85f, 1.0f, 1.0f}) {
        mesh.colors.insert(mesh.colors.end(), plate.points.size(), Engine::Colors::White.WithAlpha(opacity));
    }
    Material material = Material::Transparent(color);
    // The shadow is drawn even where something stands nearer the camera; its queue alone decides
    // what it covers.
    material.state.depthTest = false;
    material.state.queue = ShadowQueue;

    GameObject& shadow = stamp.AddChild("Shadow");
    shadow.Add<Engine::MeshRenderer>(Engine::Mesh::Create(std::move(mesh)), std::move(material));
    return shadow;
}

} // namespace

StampDesign::Piece StampDesign::Piece::Read(const Engine::JsonReader& json) {
    Piece piece{.section = json["section"].AsEnum<Section>({"Plate", "Round", "Star"}),
                .profile = json.Get<std::vector<Vec2>>("profile"),
                .rounding = json.Get("rounding", 0),
                .color = json.Get<Color>("color"),
                .gloss = json.Get("gloss", 0.0f),
                .grain = json.Get("grain", 0.0f)};
    // A single ring would give Sweep nothing to join, and CutCorners cannot take an empty line.
    if (piece.profile.size() < 2) {
        json["profile"].Fail("must have two points");
    }
    return piece;
}

StampDesign StampDesign::Read(const Engine::JsonReader& json) {
    return {json.Get<std::vector<Piece>>("pieces"), json.Get<Color>("shadowColor")};
}

void Stamp::LateUpdate() {
    const Vec3 position = Object().Position();
    const Vec3 heading = Object().Rotation() * Engine::Axis::Forward;
    const float height = position.y - ShadowHeight;
    // As a child, the shadow would otherwise rise and tilt with the stamp. For a stamp at height
    // 2.6 the move is 2 * (0.3, -1, -0.2), which ends at 0.6; at 0.6 itself there is no slide.
    _shadow->SetPosition(position + (ShadowSlide - Engine::Axis::Up) * height);
    // With its y removed, the heading passes on the stamp's turn but not its tilt.
    _shadow->SetRotation(Engine::LookRotation({heading.x, 0, heading.z}));
}

Stamp& MakeStamp(GameObject& parent, const StampDesign& design, const Outline& plate) {
    // Resampled once, so that the plate pieces and the shadow share one outline.
    const Outline coarsePlate = plate.Resampled(PlateSegments);
    GameObject& stamp = parent.AddChild("Stamp");
    for (const StampDesign::Piece& piece : design.pieces) {
        AddPiece(stamp, piece, coarsePlate);
    }
    return stamp.Add<Stamp>(AddShadow(stamp, design.shadowColor, coarsePlate));
}
