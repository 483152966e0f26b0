#pragma once

#include "engine/ui/canvas_group.hpp"

namespace Engine {
class Graphic;
}

namespace Kit {
struct IconButton;
}

namespace Gameplay::Skins {
class BackgroundSkin;
class SelectedSkinSetter;
} // namespace Gameplay::Skins

namespace UI {

/// The HUD's controls as a whole: there while a level is played, gone soon after it is won.
class IngameContent final : public Engine::Component {
public:
    explicit IngameContent(Engine::CanvasGroup& group) : _group(group) {}

    /// The themes are made after the HUD.
    void Construct(Gameplay::Skins::SelectedSkinSetter& selectedSkinSetter);

    // These take the theme's colours whenever the theme changes.
    void AddThemedButton(const Kit::IconButton& button);
    void AddThemedBackground(Engine::Graphic& background);

private:
    void Awake() override;

    void Show();
    void Hide();
    void OnSkinChange(const Gameplay::Skins::BackgroundSkin& skin);

    Ref<Engine::CanvasGroup> _group;
    std::vector<Ref<Engine::Graphic>> _icons;
    std::vector<Ref<Engine::Graphic>> _backgrounds;
};

} // namespace UI
