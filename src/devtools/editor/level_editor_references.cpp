/*
 * Looks the component up in the current scene on each call and takes the first one found.
 */
#include "devtools/editor/level_editor_references.hpp"

#include "engine/scene/scene.hpp"

namespace LevelEditor {

LevelEditorReferences& LevelEditorReferences::Instance() {
    return *Engine::Scene::Current().FindAll<LevelEditorReferences>(true).at(0);
}

} // namespace LevelEditor
