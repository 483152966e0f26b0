#pragma once

#include "devtools/editor/level_editor_manager.hpp"

namespace LevelEditor {

class Prompts;

/// A field for every parameter of the edited level.
class Inspector final {
public:
    Inspector(LevelEditorManager& manager, Prompts& prompts) : _manager(manager), _prompts(prompts) {}

    /// Needs a level.
    void Draw();

private:
    // Those that return something tell whether the level needs a refresh.
    bool DrawMainParameters(Level::Parameters& level);
    void DrawMaterials(Level::Parameters& level);
    bool DrawSprites(Level::Parameters& level);
    bool DrawExtras(Level::Parameters& level);

    void ReloadStamp(Level::Parameters& level);
    void ShowTargetsFolder(const Level::Parameters& level);

    LevelEditorManager& _manager;
    Prompts& _prompts;
    std::vector<Level::SpongeMaterial> _foams;
    std::vector<Level::BandMaterial> _rubbers;
};

} // namespace LevelEditor
