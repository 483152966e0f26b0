#include "devtools/editor/editor_level_target.hpp"

#include "devtools/baking/level_baker.hpp"
#include "toolkit/kit/widgets.hpp"

namespace LevelEditor {
namespace {

/// Enough for the card, and quick to draw while a handle is dragged.
constexpr int PreviewPixels = 192;
constexpr float TitleSize = 36;
/// The smallest share of its size at which the title can still be read on the editor's small card.
constexpr float LeastTitleScale = 0.7f;

/// A title that would have to shrink past reading loses its end instead.
void ShowReadable(Engine::Text& text, std::string title) {
    text.SetText(title);
    while (text.Layout().overflows && !title.empty()) {
        while (title.size() > 1 && (title.back() & 0xC0) == 0x80) {
            title.pop_back();
        }
        title.pop_back();
        text.SetText(title + "…");
    }
}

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
    if (std::string title = "Level " + levelIndex; title != _title) {
        _title = title;
        ShowReadable(*_levelText, std::move(title));
    }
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
    Engine::Text& text = Kit::MakeText(
        AddRect(face, "name").Stretch({24, 262, 24, 14}), "",
        {.size = TitleSize, .color = Kit::Palette().ink, .wraps = false, .minScale = LeastTitleScale});
    auto& shape = AddRect(face, "shape")
                      .Stretch({14, 10, 14, 62})
                      .Add<Engine::Image>(Engine::Sprite(), Kit::Palette().ink);
    auto& target = canvas.Add<EditorLevelTarget>(card.Object(), text, shape);
    target.Clear();
    return target;
}

} // namespace LevelEditor
