/*
 * Shows the edited level's parameters and writes what the user enters straight into them. Fields
 * that call for a refresh report their change, and Draw gathers the reports into one OnValidate at
 * its end; the title, the materials and the stamp shadow go without. The number of bands is the
 * exception: while it is typed it waits in _typedBands, until DrawBandsCount sees the field left
 * or TakeTypedCount is called from outside.
 */
#include "devtools/editor/windows/inspector.hpp"

#include "devtools/editor/editor_stamp.hpp"
#include "devtools/editor/level_editor_references.hpp"
#include "devtools/editor/materials_creator.hpp"
#include "devtools/editor/windows/bands_table.hpp"
#include "devtools/editor/windows/fields.hpp"
#include "devtools/editor/windows/prompts.hpp"
#include "game/level/level_files.hpp"
#include "engine/assets/resources.hpp"
#include "engine/deform/dent_field.hpp"

namespace LevelEditor {
namespace {

namespace Gui = Engine::Gui;
namespace LevelFiles = Gameplay::LevelFiles;
namespace Resources = Engine::Resources;

// Choice turns the game mode into an index, so the order must be that of the mode's values.
constexpr auto ModeNames = std::to_array<std::string_view>({"Stretch", "Cut"});
constexpr int MostBands = 99;
constexpr int SwatchesPerLine = 8;

std::vector<std::string> SavedStamps() {
    std::vector<std::string> stamps;
    std::ranges::transform(LevelFiles::Folders(), std::back_inserter(stamps), LevelFiles::StampOf);
    // Every level folder yields a stamp path, whether or not it holds a stamp, so the paths
    // without a file are dropped here.
    std::erase_if(stamps, [](const std::string& stamp) { return !Resources::Exists(stamp); });
    return stamps;
}

/// A button that opens a palette of the materials which `list` finds, kept in `swatches` while it is open.
template <class Material>
void PickMaterial(const char* label, ImVec2 size, Material& material, Color Material::* color,
                  std::vector<Material>& swatches, std::vector<Material> (*list)()) {
    if (Gui::Button(label, size)) {
        // Listed once, on the press, so the open palette does not search the levels again in every
        // frame.
        swatches = list();
        ImGui::OpenPopup(label);
    }
    Fields::Tooltip("Take one that another level uses");
    if (!ImGui::BeginPopup(label)) {
        return;
    }
    for (int i = 0; i < std::ssize(swatches); ++i) {
        // Swatches 0 to 7 share the first line, and 8 starts the next.
        if (i % SwatchesPerLine != 0) {
            ImGui::SameLine();
        }
        const std::string name = "swatch " + std::to_string(i);
        if (ImGui::ColorButton(name.c_str(), Gui::ToImGui(swatches[i].*color),
                               ImGuiColorEditFlags_NoTooltip)) {
            // Takes the whole material, with its gloss and other finish, though the swatch shows
            // just one colour.
            material = swatches[i];
            ImGui::CloseCurrentPopup();
        }
        Gui::Name(name);
    }
    ImGui::EndPopup();
}

/// Tells whether the count has changed.
bool SetBandsCount(int& bandsCount, int count) {
    count = std::clamp(count, 0, MostBands);
    // The exchange stores the new count and gives back the old one to compare. Typing 120 over 99
    // is clamped to 99, and so counts as no change.
    return std::exchange(bandsCount, count) != count;
}

} // namespace

void Inspector::Draw() {
    Level::Parameters& level = _manager.Level()->LevelParameters();
    bool hasChanged = Fields::Text("Identifier", _manager.identifier, "such as red_apple");
    Fields::Text("Title", level.title, "what the stamp shows");
    if (Fields::Section("Main Parameters")) {
        hasChanged |= DrawMainParameters(level);
    }
    if (Fields::Section("Nodes Settings")) {
        hasChanged |= DrawBandsTable(_manager);
    }
    if (Fields::Section("Materials")) {
        DrawMaterials(level);
    }
    if (Fields::Section("Sprites")) {
        hasChanged |= DrawSprites(level);
    }
    // DrawExtras stands first because `||` would skip it, and its sections would vanish for a
    // frame, whenever something above had changed.
    if (DrawExtras(level) || hasChanged) {
        _manager.OnValidate();
    }
}

bool Inspector::DrawMainParameters(Level::Parameters& level) {
    bool hasChanged = Fields::Choice("Game mode", level.gameMode, ModeNames);
    hasChanged |= Fields::Choice("Sponge", level.spongeType, Gameplay::Sponges::SpongeTypeNames);
    hasChanged |= Fields::Row("Bands", [&](const char* id) { return DrawBandsCount(id, level.bandsCount); });
    hasChanged |= Fields::Slider("Squeeze", level.squeezeFactor, 0, Engine::Dent::MostPinch);
    return hasChanged;
}

// Only a finished number counts: on the way from 2 to 10 lies 1, which would drop a band. So a typed count
// waits until the field is left, however it is left. "-" and "+" act at once.
bool Inspector::DrawBandsCount(const char* id, int& bandsCount) {
    // Asked before the field is drawn and again after it, which tells typing that ends in this
    // frame from typing that had ended before.
    const bool wasTyping = Gui::IsTyping(id);
    int count = bandsCount;
    ImGui::InputInt(id, &count, 1, 1);
    if (Gui::IsTyping(id)) {
        // Typing 10 over 2 stores 1 and then 10 here, while the level keeps its 2 bands. Enter
        // ends the typing inside InputInt, which then gives 10, and that goes on to SetBandsCount.
        _typedBands = count;
        return false;
    }
    // Enter, Escape and a click mostly end the typing as the field is drawn, and it gives what it ends with:
    // for Escape, the count it started with. But a widget drawn before it may have taken the keys from it,
    // and then the count that it held last frame is taken.
    if (const std::optional<int> typed = std::exchange(_typedBands, std::nullopt); typed && !wasTyping) {
        count = *typed;
    }
    return SetBandsCount(bandsCount, count);
}

void Inspector::TakeTypedCount() {
    // Emptied first, so the field does not apply the count again when it is next drawn. The count
    // is dropped if there is no level any more, and a level that already has that many bands is
    // not refreshed.
    const std::optional<int> typed = std::exchange(_typedBands, std::nullopt);
    if (typed && _manager.Level() && SetBandsCount(_manager.Level()->LevelParameters().bandsCount, *typed)) {
        _manager.OnValidate();
    }
}

void Inspector::DrawMaterials(Level::Parameters& level) {
    Level::SpongeMaterial& foam = level.spongeMaterial;
    Level::BandMaterial& rubber = level.bandMaterial;
    Fields::Colour("Foam", foam.color);
    Fields::Colour("Rubber, light", rubber.lightColor);
    Fields::Colour("Rubber, dark", rubber.darkColor);

    const ImVec2 size = Fields::Share(3);
    PickMaterial("Foams...", size, foam, &Level::SpongeMaterial::color, _foams,
                 MaterialsCreator::GetSpongeMaterialsArray);
    ImGui::SameLine();
    PickMaterial("Rubbers...", size, rubber, &Level::BandMaterial::lightColor, _rubbers,
                 MaterialsCreator::GetBandsMaterialsArray);
    ImGui::SameLine();
    if (Gui::Button("Finish...", size)) {
        ImGui::OpenPopup("finish");
    }
    // The height of 0 fits the popup to its sliders. While the popup is closed, BeginPopup
    // discards this size, so it does not reach another window.
    ImGui::SetNextWindowSize({ImGui::GetWindowWidth() * 0.9f, 0});
    if (ImGui::BeginPopup("finish")) {
        Fields::Slider("Foam gloss", foam.glossiness, 0, 1);
        Fields::Slider("Pores", foam.normalMapMultiplier, 0, 2);
        Fields::Slider("Creases", foam.vertexColorMultiplier, 0, 2);
        Fields::Slider("Band gloss", rubber.glossiness, 0, 1);
        Fields::Slider("Band opacity", rubber.ditherOpacity, 0, 1);
        ImGui::EndPopup();
    }
}

bool Inspector::DrawSprites(Level::Parameters& level) {
    const bool hasChanged = Fields::Asset("Stamp", level.stamp, SavedStamps);
    if (Gui::Button("Reload stamp", Fields::Share(1))) {
        _prompts.Try([&] { ReloadStamp(level); });
        // Runs whether or not the reload succeeded, since ReloadStamp may have given the level a
        // stamp before it threw.
        _manager.OnValidate();
    }
    Fields::Tooltip("After you have drawn or changed stamp.svg");
    const ImVec2 size = Fields::Share(2);
    if (Gui::Button("Stamp's folder", size)) {
        _prompts.Try([&] { _prompts.Follow(level.OpenStampsFolder()); });
    }
    Fields::Tooltip("Where the stamp is kept. Drawing there changes the level that the folder holds.");
    ImGui::SameLine();
    if (Gui::Button("Target's folder", size)) {
        _prompts.Try([&] { ShowTargetsFolder(level); });
    }
    Fields::Tooltip("Where the target is kept: draw stamp.svg beside it. Saving draws the target.");
    return hasChanged;
}

bool Inspector::DrawExtras(Level::Parameters& level) {
    bool hasChanged = false;
    if (Fields::Section("Extra Colors", false)) {
        hasChanged |= Fields::Colour("Shadow", level.shadowColor, true);
        hasChanged |= Fields::Colour("Hint line", level.hintLineColor, true);
    }
    if (Fields::Section("Extra Parameters", false)) {
        Fields::Row("Stamp shadow", [&](const char* id) {
            return ImGui::SliderInt(id, &level.shadowStampOpacity, 0, 100, "%d%%",
                                    ImGuiSliderFlags_AlwaysClamp);
        });
    }
    return hasChanged;
}

void Inspector::ShowTargetsFolder(const Level::Parameters& level) {
    // Until a copy is saved, its target is still the one of the level that it was made from.
    const std::string& id = _manager.ID();
    // A level without a target passes. Otherwise the identifier must be a proper folder name and
    // the target must lie in that very folder. If pear is opened and renamed red_apple, the target
    // is still pear's, and this throws until the level is saved.
    if (!level.target.empty() &&
        (!LevelFiles::IsFolderName(id) || level.target != LevelFiles::TargetOf(id))) {
        throw std::runtime_error(
            "Save the level first: until then, its target lies in another level's folder.");
    }
    _prompts.Follow(level.OpenTargetsFolder());
}

void Inspector::ReloadStamp(Level::Parameters& level) {
    // A level without a stamp takes the one in its own folder. The file is looked up before the
    // assignment, so a missing one leaves the level as it was. A level that already names a stamp
    // goes straight to the printing.
    if (level.stamp.empty()) {
        const std::string own = LevelFiles::StampOf(_manager.ID());
        if (!Resources::Exists(own)) {
            throw std::runtime_error("There is no assets/" + own + " yet.");
        }
        level.stamp = own;
        _manager.RequireValid();
    }
    _manager.References().editorStamp->RePrintStamp();
}

} // namespace LevelEditor
