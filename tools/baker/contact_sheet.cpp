/*
 * Draws levels as a grid of small pictures, three per level, on one bitmap. DrawContactSheet works
 * out the grid and calls DrawView for each cell, which builds a temporary stage with a sponge,
 * captures it and destroys the stage, and Paste copies the result into place. One offscreen
 * renderer serves all the views. AddLine and Squeeze prepare the stage, so they have to run before
 * the capture.
 */
#include "baker/contact_sheet.hpp"

#include "devtools/baking/level_geometry.hpp"
#include "devtools/screenshots/portrait_camera.hpp"
#include "game/sponge/bulge_aiming.hpp"
#include "game/sponge/foam_material.hpp"
#include "game/sponge/sponges_settings.hpp"
#include "engine/host/offscreen_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"

namespace Baking {
namespace {

using Gameplay::NodesPair;
using Gameplay::Sponge;

enum class View { Start, Solved, Stamped };
// The order here is the order of a level's pictures on the sheet, and the array's size sets how
// many columns a level takes.
constexpr std::array Views{View::Start, View::Solved, View::Stamped};

// Fills the sheet before anything is pasted, so it shows in the cells left over in the last row.
constexpr Color TableColor = Color::Hex(0xF3E3C8);
constexpr float LineWidth = 0.12f;
constexpr float DashLength = 0.3f;
constexpr float NodeSize = 0.32f;

// Adds a full bulge for each pair and rebuilds the mesh once, after the last of them. With no
// pairs the mesh is still updated.
void Squeeze(Sponge& sponge, float squeezeFactor, std::span<const NodesPair> pairs) {
    for (const NodesPair& pair : pairs) {
        Gameplay::BulgeAiming::AddFullBulge(sponge.Object(), pair.firstPosition, pair.secondPosition,
                                            squeezeFactor);
    }
    sponge.UpdateMesh();
}

// Builds the line flat along its own x axis, from 0 to the distance between the nodes, with a
// square at each end, and then moves and turns it into the level.
void AddLine(GameObject& stage, const NodesPair& pair, Color color) {
    const float length = glm::distance(pair.firstPosition, pair.secondPosition);
    // A period of two dashes leaves gaps as long as the dashes, while a period of one makes them
    // touch and look solid. For a length of 1, a pair to cut gets 0 to 0.3 and 0.6 to 0.9; another
    // pair gets four pieces, the last cut short at 1.
    const float period = pair.nodeType == NodeType::Cut ? 2 * DashLength : DashLength;
    Engine::MeshData mesh;
    for (float at = 0; at < length; at += period) {
        mesh.AddQuad({{at, -LineWidth / 2}, {std::min(length, at + DashLength), LineWidth / 2}});
    }
    for (const Vec2 node : {Vec2(0), Vec2(length, 0)}) {
        mesh.AddQuad({node - NodeSize / 2, node + NodeSize / 2});
    }

    Engine::Material material = Engine::Material::Transparent(color);
    // Without this the sponge would hide the parts of the line that lie behind or inside it.
    material.state.depthTest = false;
    const Vec2 direction = BandLine(pair).direction;
    GameObject& line = stage.AddChild("line");
    line.SetPosition(pair.firstPosition);
    // The 90 degrees about x lay the quads down flat, and the turn about y points them along the
    // band. A direction of (0, 1) has an angle of 90 degrees and so gives a y turn of -90.
    line.SetRotation(Engine::Euler({90, -glm::degrees(std::atan2(direction.y, direction.x)), 0}));
    line.Add<Engine::MeshRenderer>(Engine::Mesh::Create(std::move(mesh)), material);
}

Engine::Bitmap DrawView(Engine::OffscreenRenderer& renderer, const Level::Parameters& level, View view,
                        int pixels) {
    const Sponge::Parameters& shape =
        Gameplay::SpongesSettings::Instance().GetSpongeParameters(level.spongeType);
    GameObject& stage = GameObject::Create("contact_sheet");
    Sponge& sponge = Gameplay::MakeSponge(stage, shape);
    sponge.SetMaterial(Gameplay::MakeFoamMaterial(level.spongeMaterial));
    sponge.SetShadowColor(level.shadowColor);

    if (view == View::Start) {
        for (const NodesPair& pair : level.nodesPairs) {
            AddLine(stage, pair, level.bandMaterial.darkColor);
        }
        // In Cut mode the sponge starts out squeezed by all the pairs. The later views squeeze it
        // by the Form pairs alone.
        if (level.gameMode == Gameplay::GameMode::Cut) {
            Squeeze(sponge, level.squeezeFactor, level.nodesPairs);
        }
    } else {
        Squeeze(sponge, level.squeezeFactor, level.PairsOfType(NodeType::Form));
    }
    // A level without a stamp gets a third picture set up just like the solved one, which keeps
    // three cells per level.
    if (view == View::Stamped && !level.stamp.empty()) {
        sponge.Material()
            .SetTexture("_ImageTexture", Engine::Texture::Load(level.stamp))
            .SetFloat("_Stamping", 1);
    }

    // The camera is made on the stage, so the stage has to stand until the capture is done.
    const Engine::Bitmap picture = renderer.Capture(
        Utilities::MakePortraitCamera(stage, shape.gameplayCameraStartPosition), Engine::IVec2(pixels));
    stage.Destroy();
    return picture;
}

// Copies pixel by pixel without clipping: the whole picture must fit into the sheet from `corner`
// on.
void Paste(const Engine::Bitmap& picture, Engine::Bitmap& sheet, Engine::IVec2 corner) {
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            sheet.At(corner.x + x, corner.y + y) = picture.At(x, y);
        }
    }
}

} // namespace

Engine::Bitmap DrawContactSheet(std::span<const Level::Parameters> levels, int viewPixels) {
    const int views = static_cast<int>(levels.size() * Views.size());
    // Aims at a square sheet whose width is a whole number of levels, so that a level's views stay
    // in one row. Seven levels have 21 views; sqrt(21) / 3 is about 1.5 and rounds to 2 levels, or
    // 6 columns, and rounding up gives 4 rows with 3 cells free. With no levels the lower bounds
    // leave one empty row of 3 cells.
    const int levelsAcross = std::max(1, static_cast<int>(std::lround(std::sqrt(views) / Views.size())));
    const int columns = levelsAcross * static_cast<int>(Views.size());
    Engine::Bitmap sheet(Engine::IVec2(columns, std::max(1, (views + columns - 1) / columns)) * viewPixels,
                         TableColor);

    Engine::OffscreenRenderer renderer;
    int drawn = 0;
    for (const Level::Parameters& level : levels) {
        for (const View view : Views) {
            // `drawn` counts cells row by row: with 6 columns, cell 8 lands in column 2 of row 1.
            Paste(DrawView(renderer, level, view, viewPixels), sheet,
                  Engine::IVec2(drawn % columns, drawn / columns) * viewPixels);
            ++drawn;
        }
    }
    return sheet;
}

} // namespace Baking
