/*
 * Keeps one sponge in step with the level. UpdateEditor makes it anew only when there is none or
 * the level asks for another type, while Update checks the foam each frame and swaps just the
 * material.
 */
#include "devtools/editor/sponge_editor.hpp"

#include "devtools/editor/previews/materials_equalizer.hpp"
#include "game/sponge/foam_material.hpp"
#include "game/sponge/sponges_settings.hpp"

namespace LevelEditor {

void SpongeEditor::UpdateEditor(const Level& level) {
    _level = level;
    if (!_sponge || _spongeType != level.LevelParameters().spongeType) {
        RecreateSponge();
    }
    // Set on every refresh, as the colour can change while the sponge stays.
    _sponge->SetShadowColor(level.LevelParameters().shadowColor);
}

// Needs the level that an earlier UpdateEditor stored.
void SpongeEditor::RecreateSponge() {
    Clear();
    CreateSponge();
}

void SpongeEditor::Clear() {
    if (_sponge) {
        _sponge->Object().Destroy();
    }
    _spongeType = {};
}

void SpongeEditor::Update() {
    if (_sponge &&
        !Materials::MaterialsEqualizer::IsSpongeParametersEqual(
            _sponge->Material(), Gameplay::MakeFoamMaterial(_level->LevelParameters().spongeMaterial))) {
        InstantiateMaterial();
        MaterialInstantiated.Raise();
    }
}

void SpongeEditor::CreateSponge() {
    _spongeType = _level->LevelParameters().spongeType;
    _sponge = Gameplay::MakeSponge(Object(),
                                   Gameplay::SpongesSettings::Instance().GetSpongeParameters(_spongeType));
    // MaterialInstantiated is not raised for a new sponge, only when Update replaces the material
    // of one that is already shown.
    InstantiateMaterial();
}

void SpongeEditor::InstantiateMaterial() {
    _sponge->SetMaterial(Gameplay::MakeFoamMaterial(_level->LevelParameters().spongeMaterial));
}

} // namespace LevelEditor
