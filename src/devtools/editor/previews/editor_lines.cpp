/*
 * Draws a strip for each pair as a child object placed between the two handles. No list of strips
 * is kept: the children are the lines, and RemoveLines destroys every one of them, so nothing else
 * may be parented to this object.
 */
#include "devtools/editor/previews/editor_lines.hpp"

#include "engine/render/sprite_renderer.hpp"

#include <fmt/format.h>

namespace LevelEditor::Lines {
namespace {

constexpr float LineHeight = 0.14f;

} // namespace

void EditorLines::UpdateLines(std::span<const Nodes::EditorNodesPair> nodePairs, Color linesColor) {
    RemoveLines();
    for (const Nodes::EditorNodesPair& pair : nodePairs) {
        InstantiateLine(pair.first->Position(), pair.second->Position(), linesColor);
    }
}

void EditorLines::RemoveLines() {
    std::ranges::for_each(Object().Children(), &GameObject::Destroy);
}

void EditorLines::InstantiateLine(Vec3 first, Vec3 second, Color color) {
    GameObject& line = Object().AddChild(fmt::format("Line[{0}]", Object().ChildCount()));
    // Handles at x = 2 and x = -2 give a strip centred at 0, with its right along +x and a length
    // of 4.
    line.SetPosition((first + second) / 2.0f);
    line.SetRight(Engine::Normalized(first - second));
    // A quarter turn about the strip's own x axis, which runs along the line, lays it flat and
    // leaves its direction as it was.
    line.SetRotation(line.Rotation() * Engine::Euler({90, 0, 0}));

    const Engine::Sprite white{Engine::Texture::FromBitmap(Engine::Bitmap({1, 1}, Engine::Colors::White))};
    auto& strip = line.Add<Engine::SpriteRenderer>(white, color);
    strip.SetSize({glm::distance(first, second), LineHeight});
    strip.GetMaterial().state.depthTest = false;
}

} // namespace LevelEditor::Lines
