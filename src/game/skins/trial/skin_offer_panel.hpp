#pragma once

#include "game/skins/skin_label.hpp"
#include "game/skins/skin_type.hpp"
#include "game/skins/video_not_ready_popups.hpp"
#include "engine/ui/panel.hpp"

namespace Gameplay::UI::Meta::SkinsPurchase {

/// After a trial, offers to keep its theme for a video. The win's sequence waits for the answer.
class SkinOfferPanel final : public Engine::Panel {
public:
    SkinOfferPanel(Engine::PanelManager& manager, Skins::BackgroundSkinsManager& skins,
                   Skins::SkinLabel label, GameObject& popupsHolder);

    // Each opening is answered once.
    void OnAcceptButton();
    void OnDeclineButton();

private:
    void OnInit() override;
    void OnOpen() override;

    void OnStageChanged(Skins::SkinType endedStage);
    Routine ShowRewarded();
    void HandleClosing();

    Ref<Skins::BackgroundSkinsManager> _skins;
    Skins::SkinLabel _label;
    Skins::VideoNotReadyPopups _videoNotReady;
    const Skins::BackgroundSkin* _trialBackgroundSkin = nullptr;
    bool _buttonConsumed = false;
};

SkinOfferPanel& MakeSkinOfferPanel(Engine::PanelManager& manager, Skins::BackgroundSkinsManager& skins);

} // namespace Gameplay::UI::Meta::SkinsPurchase
