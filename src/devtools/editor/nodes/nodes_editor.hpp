#pragma once

#include "devtools/editor/nodes/editor_nodes_pair.hpp"
#include "game/level/level.hpp"

#include <span>

namespace LevelEditor::Nodes {

/// Keeps a pair of handles for each of the level's bands. A handle starts at its saved place; from then on
/// it is the truth, and every refresh writes it back. Its object stands at the origin.
class NodesEditor final : public Engine::Component {
public:
    explicit NodesEditor(std::vector<Color> colors) : _colors(std::move(colors)) {}

    std::span<EditorNodesPair> Pairs() { return _editorNodesPairs; }
    Color GetElementColor(int index) const { return _colors.at(index); }
    bool HasRoomForMore() const { return _editorNodesPairs.size() < _colors.size(); }

    /// Throws when the level has more bands than there are colours; those without handles keep their places.
    void UpdateEditor(Level& level);
    /// Takes one band out of the level; the later ones move up.
    void RemoveElement(int index);
    void Clear();

    /// Whether `positions` are those of the handles, two for each pair.
    bool IsNodesPositionsEqualsTo(std::span<const Vec3> positions) const;

    /// Gives each place the index of where it stands.
    static void Renumber(std::vector<Gameplay::NodesPair>& places);

    /// A handle has moved, or a band has gone.
    Event<> Changed;

private:
    void AddNewNodesPair();
    void RemoveLastNode();
    /// A place that still is where new handles start was made by a handle and holds nothing to keep.
    void DropUntouchedPlaces();
    void UpdateNodesParameters();

    std::vector<Color> _colors;
    std::vector<EditorNodesPair> _editorNodesPairs;
    Ref<Level> _level;
};

} // namespace LevelEditor::Nodes
