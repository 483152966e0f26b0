#pragma once

#include "devtools/editor/sprite_references_editor.hpp"
#include "game/level/level.hpp"

namespace LevelEditor {

class LevelEditorReferences;

/// Holds the level that is being edited, and refreshes all that shows it.
class LevelEditorManager final : public Engine::Component {
public:
    explicit LevelEditorManager(LevelEditorReferences& references) : _references(references) {}

    LevelEditorReferences& References() const { return _references; }
    /// Empty after `Clear`.
    Ref<::Level> Level() const { return _level; }
    /// The name of the level's object, and of the folder that it is saved in.
    const std::string& ID() const { return identifier; }

    /// The level as it would be played or saved. Places that its count leaves without handles are kept only
    /// while its bands are as the level was opened or last saved: the count at the one it came with, and none
    /// drawn, added or removed. After that, the handles are the level.
    ::Level::Parameters Snapshot() const;

    /// Replaces whatever is being edited.
    void InstantiateLevel(const std::string& id, ::Level::Parameters parameters);
    /// Once the snapshot is saved, goes on from it as from a level just opened: the places that it left out
    /// are gone, and its count is the one that the level came with.
    void StartFromSnapshot();
    void Clear();

    /// A place that the count leaves out makes way for the new band, which keeps its type, as raising the
    /// count would bring it back; but the band lies where it is drawn.
    void AddBand(Vec3 first, Vec3 second);
    void RemoveBand(int index);
    /// Slides every handle along its band's line to its place just outside the sponge.
    void FitNodes();

    /// To be called after every change. What stops the refresh is kept as the `Problem`; the edits stay.
    void OnValidate();
    /// Empty when the last refresh ran to its end.
    const std::string& Problem() const { return _problem; }
    /// Why the reference picture is not shown. It is no part of the level, so it stops nothing.
    const std::string& ReferenceProblem() const { return _referenceProblem; }
    /// Refreshes, and throws the `Problem` if there is one.
    void RequireValid();

    Event<> Refreshed;

    std::string identifier;
    SpriteReferencesEditor spriteReferencesEditor;

private:
    void UpdateEditorSprite();
    void UpdateEditor();

    LevelEditorReferences& _references;
    Ref<::Level> _level;
    int _givenBandsCount = 0;
    bool _haveBandsChanged = false;
    std::string _shownReference;
    std::string _problem;
    std::string _referenceProblem;
};

} // namespace LevelEditor
