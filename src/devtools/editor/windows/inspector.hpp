#pragma once

#include "devtools/editor/level_editor_manager.hpp"

#include <optional>

namespace LevelEditor {

class Prompts;

/// A field for every parameter of the edited level.
class Inspector final {
public:
    Inspector(LevelEditorManager& manager, Prompts& prompts) : _manager(manager), _prompts(prompts) {}

    /// Needs a level.
    void Draw();
    /// Takes a count that is still being typed into Bands, as leaving the field would.
    void TakeTypedCount();

private:
    // Those that return something tell whether the level needs a refresh.
    bool DrawMainParameters(Level::Parameters& level);
    bool DrawBandsCount(const char* id, int& bandsCount);
    void DrawMaterials(Level::Parameters& level);
    bool DrawSprites(Level::Parameters& level);
    bool DrawExtras(Level::Parameters& level);

    void ReloadStamp(Level::Parameters& level);
    void ShowTargetsFolder(const Level::Parameters& level);

    LevelEditorManager& _manager;
    Prompts& _prompts;
    std::vector<Level::SpongeMaterial> _foams;
    std::vector<Level::BandMaterial> _rubbers;
    /// What Bands holds while it is typed into.
    std::optional<int> _typedBands;
};

} // namespace LevelEditor
