#pragma once

namespace LevelEditor {

class LevelEditorReferences;
class Prompts;

/// The four buttons that choose how the bands are shown.
void DrawViewSwitch(LevelEditorReferences& references);

/// The camera, the reference picture and screenshots: all that is about the level but not saved with it.
void DrawViewPanel(LevelEditorReferences& references, Prompts& prompts);

} // namespace LevelEditor
