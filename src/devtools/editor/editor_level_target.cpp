#include "devtools/editor/editor_level_target.hpp"

#include "devtools/baking/level_baker.hpp"
#include "toolkit/kit/widgets.hpp"

namespace LevelEditor {
namespace {

/// Enough for the card, and quick to draw while a handle is dragged.
constexpr int PreviewPixels = 192;

} // namespace

EditorLevelTarget::EditorLevelTarget(GameObject& targetRoot, Engine::Text& levelText,
                                     Engine::Image& targetImage)
    : _targetRoot(targetRoot), _levelText(levelText), _targetImage(targetImage) {}

void EditorLevelTarget::UpdateEditor(const std::string& identifier, const Level::Parameters& level) {
    if (level.nodesPairs.empty()) {
        Clear();
    } else {
        SetTargetSprite(identifier,
                        {Engine::Texture::FromSvg(Baking::TargetSvg(level), {.width = PreviewPixels})});
    }
}

void EditorLevelTarget::SetTargetSprite(const std::string& levelIndex, Engine::Sprite sprite) {
    _targetRoot->SetActive(true);
    _levelText->SetText("Level " + levelIndex);
    _targetImage->SetSprite(std::move(sprite));
}

void EditorLevelTarget::Clear() {
    SetTargetSprite("X", {});
    _targetRoot->SetActive(false);
}

EditorLevelTarget& MakeEditorLevelTarget() {
    GameObject& canvas = Kit::MakeCanvas("level_target", Kit::SortOrder::Hud).Object();
    RectTransform& card = AddRect(canvas, "card").At(Anchor::Top, {0, -195}, {300, 340});
    Kit::MakeCard(card);
    RectTransform& face = Kit::AddFace(card);
    Engine::Text& text = Kit::MakeText(AddRect(face, "name").Stretch({24, 262, 24, 14}), "",
                                       {.size = 36, .color = Kit::Palette().ink, .wraps = false});
    auto& shape = AddRect(face, "shape")
                      .Stretch({14, 10, 14, 62})
                      .Add<Engine::Image>(Engine::Sprite(), Kit::Palette().ink);
    auto& target = canvas.Add<EditorLevelTarget>(card.Object(), text, shape);
    target.Clear();
    return target;
}

} // namespace LevelEditor
