/*
 * Builds real bands from the handle pairs and dresses them in the level's rubber. UpdateBands cuts
 * the old set and makes a new one. Between such calls, Update compares each band's material with
 * what the stored level asks for and dresses again those that differ, without attaching them anew.
 */
#include "devtools/editor/previews/editor_bands.hpp"

#include "devtools/editor/previews/materials_equalizer.hpp"
#include "game/bands/band.hpp"
#include "game/bands/band_material.hpp"

#include <fmt/format.h>

namespace LevelEditor::Bands {
namespace {

constexpr float FullWeight = 100;

/// A later band lies over an earlier.
void Dress(Band& band, const Level& level) {
    band.Initialize(Vec3(0), {}, Gameplay::MakeBandMaterial(level.LevelParameters().bandMaterial));
    band.SetAttachBlendShapeProgress(FullWeight);
    band.SetAttachBendBlendShapeProgress(FullWeight);
    // Sibling index 3 gives an offset of -3.
    band.SetZOffset(-band.Object().SiblingIndex());
}

} // namespace

void EditorBands::UpdateBands(std::span<const Nodes::EditorNodesPair> nodePairs, const Level& level) {
    _level = level;
    RemoveBands();
    for (const Nodes::EditorNodesPair& pair : nodePairs) {
        InstantiateBand(pair.first->Position(), pair.second->Position());
    }
}

void EditorBands::RemoveBands() {
    // The list is emptied before the first band is cut, so it never holds a band that is already
    // cut.
    for (const Ref<Band>& band : std::exchange(_bands, {})) {
        band->Cut();
    }
}

void EditorBands::Update() {
    for (const Ref<Band>& band : _bands) {
        if (!Materials::MaterialsEqualizer::IsBandParametersEqual(
                Gameplay::MakeBandMaterial(_level->LevelParameters().bandMaterial), band->BandMaterial())) {
            Dress(*band, *_level);
        }
    }
}

void EditorBands::InstantiateBand(Vec3 first, Vec3 second) {
    const auto [left, right] = Band::GetXPoints(first, second);
    // With both x points equal the pair gets no band. Names therefore count bands, not pairs: if
    // pair 1 is passed over, pair 2 becomes Band[1].
    if (left == right) {
        return;
    }
    Band& band = MakeBand(&Object());
    band.Object().SetName(fmt::format("Band[{0}]", _bands.size()));
    Dress(band, *_level);
    band.Attach(first, second, true);
    band.ToPerfectStretchPosition();
    band.UpdateAttachment();
    _bands.emplace_back(band);
}

} // namespace LevelEditor::Bands
