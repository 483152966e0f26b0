#pragma once

#include "devtools/editor/nodes/editor_nodes_pair.hpp"

#include <optional>

namespace LevelEditor {

class LevelEditorReferences;

/// The mouse on the table: it drags a handle by its ring and a whole band by its line, and anywhere else it
/// draws a new band.
class SceneView final {
public:
    explicit SceneView(LevelEditorReferences& references) : _references(references) {}

    /// Needs a level.
    void Draw();

private:
    /// Handles, with where each stood when it was taken.
    using Handles = std::vector<std::pair<Ref<Nodes::EditorNode>, Vec3>>;

    struct Drag {
        Vec3 from;
        /// None while a new band is drawn.
        Handles handles;
    };

    Handles HandlesUnderMouse() const;
    void Continue(const Drag& drag) const;
    void Finish(const Drag& drag) const;
    void DrawPair(const Nodes::EditorNodesPair& pair, const Handles& lit) const;
    void DrawInvitation() const;

    Vec2 ToScreen(Vec3 point) const;
    /// On the touch plane.
    Vec3 MousePoint() const;

    LevelEditorReferences& _references;
    std::optional<Drag> _drag;
};

} // namespace LevelEditor
