/*
 * Matches the list of handle pairs to the level's band count and copies the handles' places back
 * into the level. UpdateEditor adds and removes pairs only at the end, so those that remain keep
 * their objects and positions. A new pair starts from the level's saved place, if there is one. A
 * moved handle only raises Changed; its place reaches the level at the next UpdateEditor or
 * RemoveElement.
 */
#include "devtools/editor/nodes/nodes_editor.hpp"

#include "devtools/editor/level_editor_settings.hpp"

#include <fmt/format.h>

namespace LevelEditor::Nodes {

void NodesEditor::UpdateEditor(Level& level) {
    _level = level;
    const int count = std::max(level.LevelParameters().bandsCount, 0);
    while (std::ssize(_editorNodesPairs) < count && HasRoomForMore()) {
        AddNewNodesPair();
    }
    // Noted before the loop, which leaves both counts equal. Places are trimmed only when handles
    // have just been taken away.
    const bool isLowered = std::ssize(_editorNodesPairs) > count;
    while (std::ssize(_editorNodesPairs) > count) {
        RemoveLastNode();
    }
    if (isLowered) {
        DropUntouchedPlaces();
    }
    UpdateNodesParameters();
    // Checked last, so that the handles that do fit are made and written back first. With 10
    // colours and 12 bands, ten pairs exist by the time this throws.
    if (std::ssize(_editorNodesPairs) < count) {
        throw std::runtime_error(fmt::format("The level has {} bands, but {} has colours for only {}.", count,
                                             Gameplay::LevelEditorSettings::ResourcePath, _colors.size()));
    }
}

void NodesEditor::AddNewNodesPair() {
    const int index = static_cast<int>(_editorNodesPairs.size());
    const std::vector<Gameplay::NodesPair>& saved = _level->LevelParameters().nodesPairs;
    // A band without a saved place starts at the default one, which DropUntouchedPlaces can
    // recognise later.
    const Gameplay::NodesPair place = index < std::ssize(saved) ? saved[index] : Gameplay::NodesPair{};

    EditorNodesPair pair{.nodeType = place.nodeType};
    if (index > 0) {
        pair.divider = Object().AddChild("Divider");
    }
    pair.first = MakeEditorNode(Object(), place.firstPosition);
    pair.second = MakeEditorNode(Object(), place.secondPosition);
    // GetElementColor throws past the last colour, so HasRoomForMore has to be checked before a
    // pair is added.
    pair.Activate(index, GetElementColor(index));
    for (const Ref<EditorNode>& node : {pair.first, pair.second}) {
        node->Moved.Subscribe(*this, [this] { Changed.Raise(); });
    }
    _editorNodesPairs.push_back(pair);
}

void NodesEditor::RemoveLastNode() {
    _editorNodesPairs.back().DestroyImmediate();
    _editorNodesPairs.pop_back();
}

// Writes the handles back first, or moves since the last refresh would be lost with the handles
// destroyed below. Removing index 1 of four erases place 1, renumbers places 2 and 3 to 1 and 2,
// lowers the count to 3 and destroys pairs 3, 2 and 1. An index outside the list throws before
// anything is erased.
void NodesEditor::RemoveElement(int index) {
    UpdateNodesParameters();
    Level::Parameters& level = _level->LevelParameters();
    level.nodesPairs.erase(level.nodesPairs.begin() + _editorNodesPairs.at(index).index);
    Renumber(level.nodesPairs);
    --level.bandsCount;
    // The refresh makes the later handles anew from their places, which have moved up with their types.
    while (std::ssize(_editorNodesPairs) > index) {
        RemoveLastNode();
    }
    // Raised last, so that a listener which refreshes at once finds the new count and the
    // shortened list.
    Changed.Raise();
}

void NodesEditor::DropUntouchedPlaces() {
    std::vector<Gameplay::NodesPair>& places = _level->LevelParameters().nodesPairs;
    // Only the tail is trimmed, and a moved place stops it. Going from five bands to three with
    // place 3 moved and place 4 untouched drops 4 and keeps 3; were 4 the moved one, both would
    // stay.
    while (places.size() > _editorNodesPairs.size() &&
           places.back() == Gameplay::NodesPair{.index = static_cast<int>(places.size()) - 1}) {
        places.pop_back();
    }
}

void NodesEditor::UpdateNodesParameters() {
    if (_editorNodesPairs.empty()) {
        return;
    }
    // Places beyond the handles stay as they were saved, for the count to bring back.
    Level::Parameters& level = _level->LevelParameters();
    // The transform writes over existing elements, so the list must be at least as long as the
    // handles are many.
    if (level.nodesPairs.size() < _editorNodesPairs.size()) {
        level.nodesPairs.resize(_editorNodesPairs.size());
    }
    std::ranges::transform(_editorNodesPairs, level.nodesPairs.begin(), &EditorNodesPair::ToNodesPair);
}

void NodesEditor::Clear() {
    while (!_editorNodesPairs.empty()) {
        RemoveLastNode();
    }
    // No level is known before the first UpdateEditor. The band count is left alone, so refreshing
    // the same level makes that many pairs at the default place.
    if (_level) {
        _level->LevelParameters().nodesPairs.clear();
    }
}

void NodesEditor::Renumber(std::vector<Gameplay::NodesPair>& places) {
    for (int index = 0; index < std::ssize(places); ++index) {
        places[index].index = index;
    }
}

bool NodesEditor::IsNodesPositionsEqualsTo(std::span<const Vec3> positions) const {
    // Positions go first, second, first, second: pair 2 is compared with elements 4 and 5. The
    // size is checked first to keep those lookups in range.
    return positions.size() == 2 * _editorNodesPairs.size() &&
           std::ranges::all_of(_editorNodesPairs, [&](const EditorNodesPair& pair) {
               return pair.first->IsAt(positions[2 * pair.index]) &&
                      pair.second->IsAt(positions[2 * pair.index + 1]);
           });
}

} // namespace LevelEditor::Nodes
