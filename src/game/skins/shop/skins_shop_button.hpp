#pragma once

#include "game/skins/skins_fwd.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/panel_manager.hpp"

/// Opens the shop. Its dot says that a theme there has never been selected; it hides during a theme's offer.
class SkinsShopButton final : public Engine::Component {
public:
    struct Parts {
        Ref<Engine::PanelManager> panelManager;
        Ref<Gameplay::Skins::BackgroundSkinsManager> skins;
        Ref<Engine::Button> button;
        Ref<Engine::CanvasGroup> canvasGroup;
        Ref<GameObject> notification;
    };

    explicit SkinsShopButton(Parts parts) : _parts(std::move(parts)) {}

    void OnClick();

private:
    void Start() override { StartRoutine(FollowWhenReady()); }
    Routine FollowWhenReady();

    void SetShown(bool isShown);
    void RefreshNotification();

    Parts _parts;
};

SkinsShopButton& MakeSkinsShopButton(const UI::Hud& hud, Gameplay::Skins::BackgroundSkinsManager& skins);
