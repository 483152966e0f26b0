#pragma once

#include "game/skins/background_skin.hpp"
#include "engine/scene/component.hpp"

#include <optional>

namespace Gameplay::Skins {

class BackgroundSkinsManager;
class SelectedSkinSetter;

/// Holds the selected and the target theme as the scene shows them. From a stage's last win until its
/// transition or offer, the saved block is a step ahead of it.
class InGameBackgroundSkins final : public Engine::Component {
public:
    InGameBackgroundSkins(BackgroundSkinsManager& manager, SelectedSkinSetter& selectedSkinSetter);

    // Null before the first level.
    const BackgroundSkin* SelectedBackgroundSkin() const { return _selectedBackgroundSkin; }
    const BackgroundSkin* TargetBackgroundSkin() const { return _targetBackgroundSkin; }

    /// Catches up with the block, makes a new player's choices, and applies the selected theme.
    void UpdateInGameSkins();
    /// Saves and applies the choice. A flag that is not given stays as it is.
    void SetSelectedSkin(const BackgroundSkin& selectedSkin, std::optional<bool> purchased,
                         std::optional<bool> locked, bool neverSelected);

    Event<BackgroundSkin> onSkinSelected;
    /// Only when the block had no target.
    Event<BackgroundSkin> onTargetSkinChange;

private:
    void PullSkinsFromPersistence();
    void SetFirstSkinAsSelected();
    void SetFirstTargetSkin();
    void Save() const;

    Ref<BackgroundSkinsManager> _backgroundSkinsManager;
    Ref<SelectedSkinSetter> _selectedSkinSetter;
    // The manager owns the definitions.
    const BackgroundSkin* _selectedBackgroundSkin = nullptr;
    const BackgroundSkin* _targetBackgroundSkin = nullptr;
};

} // namespace Gameplay::Skins
