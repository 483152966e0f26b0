#pragma once

#include "devtools/editor/level_editor_manager.hpp"

namespace LevelEditor {

/// Says what stops the editor from showing the level, or else what would make the level unfair.
class ChecksPanel final : public Engine::Owner {
public:
    explicit ChecksPanel(LevelEditorManager& manager);

    void Draw();

private:
    void Check();

    LevelEditorManager& _manager;
    std::vector<std::string> _warnings;
    bool _isStale = true;
};

} // namespace LevelEditor
