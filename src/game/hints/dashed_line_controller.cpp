/*
 * Keeps a hint line for each open node pair and moves it between two lists as bands settle and are
 * undone. A settled pair's line is hidden and put aside, and an undo brings it back instead of
 * making another. CreateLines sets the style that new lines are made with, and Reset forgets both
 * the style and the lines. The tracks are clipped by a silhouette of the sponge, drawn once for
 * each type.
 */
#include "game/hints/dashed_line_controller.hpp"

#include "game/hints/dashed_line.hpp"
#include "game/modes/node_controller.hpp"
#include "game/sponge/sponges_settings.hpp"

namespace Gameplay {
namespace {

using LineList = std::vector<Ref<DashedLine>>;

constexpr int MaskPixels = 256;
constexpr float MaskHalfExtent = 5.8f;

LineList::iterator FindLine(LineList& lines, const Node& node) {
    return std::ranges::find_if(lines, [&](const Ref<DashedLine>& line) { return line->BelongsTo(node); });
}

/// Tells whether `from` had the node's line.
bool MoveLine(const Node& node, LineList& from, LineList& to, bool isShown) {
    const auto line = FindLine(from, node);
    if (line == from.end()) {
        return false;
    }
    (*line)->Object().SetActive(isShown);
    // The push comes first, as the erase invalidates the iterator. The two lists must differ, or
    // the push itself could invalidate it.
    to.push_back(*line);
    from.erase(line);
    return true;
}

Engine::Sprite DrawSilhouette(const Engine::Outline& outline) {
    Engine::Bitmap picture(Engine::IVec2(MaskPixels), Engine::Colors::Black);
    const std::vector<std::uint8_t> coverage = outline.Fill(MaskPixels, MaskHalfExtent);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // The picture is black throughout, and the coverage of each pixel becomes its alpha.
        picture.pixels[i].a = coverage[i];
    }
    // The outline is drawn in a square 2 * 5.8 = 11.6 units wide, so 256 pixels give about 22.07
    // pixels per unit.
    return {Engine::Texture::FromBitmap(std::move(picture), {.mipmaps = false}),
            MaskPixels / (2 * MaskHalfExtent)};
}

} // namespace

DashedLineController::DashedLineController(NodeController& nodeController,
                                           const SpongesSettings& spongesSettings,
                                           Engine::SpriteRenderer& mask)
    : _nodeController(nodeController), _spongesSettings(spongesSettings), _mask(mask) {}

void DashedLineController::OnEnable() {
    NodeController::OnTwoNodesSettled().Subscribe(*this, &DashedLineController::OnNodeDestroyed);
}

void DashedLineController::OnDisable() {
    // The event is static and can outlive this component, so the subscription ends when the
    // component is disabled.
    NodeController::OnTwoNodesSettled().Unsubscribe(*this);
}

void DashedLineController::CreateLines(const Level::Parameters& levelParameters,
                                       std::optional<Color> overrideColor, bool disableBlinking,
                                       float offset) {
    // Old lines have to go first, or ShowLine would bring them back in their former style. The new
    // style must then be set before the lines are made, since ShowLine reads it.
    Reset();
    _style = {overrideColor.value_or(levelParameters.hintLineColor), disableBlinking, offset};
    ShowOpenPairs();
    _mask->SetSprite(SpongeBlack(levelParameters.spongeType));
}

void DashedLineController::OnUndo() {
    // No style means that no hint is being shown, so an undo must not create lines.
    if (_style) {
        ShowOpenPairs();
    }
}

void DashedLineController::Reset() {
    _style.reset();
    for (LineList* lines : {&_lines, &_oldLines}) {
        // The exchange empties the list before its lines are destroyed, so none of them can be
        // found there in the meantime.
        for (const Ref<DashedLine>& line : std::exchange(*lines, {})) {
            line->Object().Destroy();
        }
    }
}

void DashedLineController::OnNodeDestroyed(const Node& node) {
    // Hidden rather than destroyed, so that ShowLine can take it back after an undo.
    MoveLine(node, _lines, _oldLines, false);
}

void DashedLineController::ShowOpenPairs() {
    for (const Node& node : _nodeController->UnusedNodes()) {
        // A node of order 1 gets no line of its own. The search also matches a node's twin, so a
        // pair that already has its line does not get a second.
        if (node.order != 1 && FindLine(_lines, node) == _lines.end()) {
            ShowLine(node);
        }
    }
}

void DashedLineController::ShowLine(const Node& node) {
    // A line that is brought back keeps the colour and opacity mode it was activated with.
    if (!MoveLine(node, _oldLines, _lines, true)) {
        _lines.emplace_back(MakeDashedLine(Object(), node, _style->offset, *_mask));
        _lines.back()->Activate(_style->color, _style->disableBlinking);
    }
}

const Engine::Sprite& DashedLineController::SpongeBlack(Sponges::SpongeTypes spongeType) {
    // The first request for a type inserts an empty sprite, which is drawn below and reused from
    // then on.
    Engine::Sprite& sprite = _spongeBlacks[spongeType];
    if (!sprite) {
        sprite = DrawSilhouette(_spongesSettings.GetSpongeParameters(spongeType).outline);
    }
    return sprite;
}

DashedLineController& MakeDashedLineController(GameObject& parent, NodeController& nodeController) {
    GameObject& object = parent.AddChild("DashedLines");
    auto& mask = object.AddChild("Mask").Add<Engine::SpriteRenderer>();
    // The renderer itself stays off, as it serves only to give the tracks their mask.
    mask.SetEnabled(false);
    Dashes::LayAlong(mask.Object(), Engine::Axis::Right);
    return object.Add<DashedLineController>(nodeController, SpongesSettings::Instance(), mask);
}

} // namespace Gameplay
