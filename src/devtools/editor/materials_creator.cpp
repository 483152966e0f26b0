/*
 * Gathers the distinct materials of the saved levels by loading each level folder afresh on every
 * call. Both getters hand the same search two member pointers: which material to take from a
 * level, and which of its colours to sort by. The level being edited is reached through the
 * scene's references instead of its file.
 */
#include "devtools/editor/materials_creator.hpp"

#include "devtools/editor/level_editor_manager.hpp"
#include "devtools/editor/level_editor_references.hpp"
#include "game/level/level_files.hpp"
#include "engine/core/fatal_error.hpp"

namespace LevelEditor::MaterialsCreator {
namespace {

// An angle in radians: pure red gives atan2(0, 2) = 0, green 2π/3 and blue -2π/3, so blues sort
// before reds and reds before greens. A grey gives atan2(0, 0) = 0 and lands beside red.
float Hue(Color color) {
    return std::atan2(std::sqrt(3.0f) * (color.g - color.b), 2 * color.r - color.g - color.b);
}

template <class Material>
std::vector<Material> InUse(Material Level::Parameters::* field, Color Material::* color) {
    std::vector<Material> materials;
    for (const std::string& folder : Gameplay::LevelFiles::Folders()) {
        try {
            const Material material = Gameplay::LevelFiles::Load(folder).*field;
            if (std::ranges::count(materials, material) == 0) {
                materials.push_back(material);
            }
        } catch (const Engine::FatalError&) {
            // Whoever opens that level is told what is wrong with it.
        }
    }
    std::ranges::sort(materials, {}, [color](const Material& material) { return Hue(material.*color); });
    return materials;
}

} // namespace

std::vector<Level::SpongeMaterial> GetSpongeMaterialsArray() {
    return InUse(&Level::Parameters::spongeMaterial, &Level::SpongeMaterial::color);
}

std::vector<Level::BandMaterial> GetBandsMaterialsArray() {
    return InUse(&Level::Parameters::bandMaterial, &Level::BandMaterial::lightColor);
}

Level::Parameters* TryGetLevelParameters() {
    const Ref<Level> level = LevelEditorReferences::Instance().levelEditorManager->Level();
    // The pointer leads into the live level, so a write through it changes what is being edited.
    return level ? &level->LevelParameters() : nullptr;
}

} // namespace LevelEditor::MaterialsCreator
