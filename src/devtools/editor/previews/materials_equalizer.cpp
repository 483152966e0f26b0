/*
 * Compares two materials by a chosen list of shader properties and ignores the rest. The sponge
 * editor and the band preview use it each frame to notice that the level's settings no longer
 * match what is shown. A property that is absent from these lists can change without being noticed
 * there.
 */
#include "devtools/editor/previews/materials_equalizer.hpp"

namespace LevelEditor::Materials::MaterialsEqualizer {
namespace {

using Engine::Material;
using Names = std::initializer_list<std::string_view>;

bool Agree(const Material& first, const Material& second, Names colors, Names numbers) {
    return std::ranges::all_of(colors,
                               [&](auto name) { return first.GetColor(name) == second.GetColor(name); }) &&
           std::ranges::all_of(numbers, [&](auto name) {
               // Floats are compared with a tolerance, unlike the colours above.
               return Engine::Approximately(first.GetFloat(name), second.GetFloat(name));
           });
}

} // namespace

bool IsSpongeParametersEqual(const Material& first, const Material& second) {
    return Agree(first, second, {"_Color"},
                 {"_Glossiness", "_NormalMapMultiplier", "_VertexColorMultiplier"});
}

bool IsBandParametersEqual(const Material& first, const Material& second) {
    return Agree(first, second, {"_DarkColor", "_LightColor"}, {"_Glossiness", "_DitherOpacity"});
}

} // namespace LevelEditor::Materials::MaterialsEqualizer
