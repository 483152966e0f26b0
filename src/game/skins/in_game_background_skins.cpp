/*
 * Restores the selected and the target skin from the saved data, falls back to defaults and
 * applies the selection. UpdateInGameSkins turns the saved names into pointers to the manager's
 * definitions, then fills in whichever pointer is still null. SetSelectedSkin is the path for a
 * new choice: pointer and saved data first, then the save, then the look, and the listeners last.
 */
#include "game/skins/in_game_background_skins.hpp"

#include "game/analysis/game_analytics.hpp"
#include "game/io/skins_data.hpp"
#include "game/skins/background_skins_manager.hpp"
#include "game/skins/selected_skin_setter.hpp"
#include "framework/logging/log.hpp"

#include <fmt/format.h>

namespace Gameplay::Skins {

using IO::SkinsData;

InGameBackgroundSkins::InGameBackgroundSkins(BackgroundSkinsManager& manager,
                                             SelectedSkinSetter& selectedSkinSetter)
    : _backgroundSkinsManager(manager), _selectedSkinSetter(selectedSkinSetter) {}

void InGameBackgroundSkins::UpdateInGameSkins() {
    PullSkinsFromPersistence();
    if (!_selectedBackgroundSkin) {
        SetFirstSkinAsSelected();
    }
    if (!_targetBackgroundSkin) {
        SetFirstTargetSkin();
    }
    // Both fallbacks have to come first, as the lines from here on dereference the two pointers. A
    // restored selection is applied without raising onSkinSelected.
    _selectedSkinSetter->ApplySkin(*_selectedBackgroundSkin);
    Log::Info("InGameBackgroundSkins",
              fmt::format("Pull Skins From Persistence. Selected: [{}]. Target: [{}]. ",
                          ToString(_selectedBackgroundSkin->Name()),
                          ToString(_targetBackgroundSkin->Name())));
}

void InGameBackgroundSkins::SetSelectedSkin(const BackgroundSkin& selectedSkin, std::optional<bool> purchased,
                                            std::optional<bool> locked, bool neverSelected) {
    _selectedBackgroundSkin = &selectedSkin;
    SkinsData& data = SkinsData::Get();
    data.selectedSkinName = selectedSkin.Name();
    data.SetSkinInfo(selectedSkin.Name(), {purchased, locked, neverSelected});
    // Saved before the event goes out, so a listener that reads the block finds the new choice.
    Save();
    _selectedSkinSetter->ApplySkin(selectedSkin);
    onSkinSelected.Raise(selectedSkin);
}

// A name that matches no definition leaves its pointer as it was: null on the first pull, the
// earlier skin on a later one.
void InGameBackgroundSkins::PullSkinsFromPersistence() {
    const SkinsData& data = SkinsData::Get();
    for (const BackgroundSkin& skin : _backgroundSkinsManager->BackgroundSkins()) {
        if (skin.Name() == data.selectedSkinName) {
            _selectedBackgroundSkin = &skin;
        }
        if (skin.Name() == data.targetSkinName) {
            _targetBackgroundSkin = &skin;
        }
    }
}

void InGameBackgroundSkins::SetFirstSkinAsSelected() {
    // Needs at least one definition. This also sets the pointer that the next line reads.
    SetSelectedSkin(_backgroundSkinsManager->BackgroundSkins().front(), true, false, false);
    GameAnalytics::SendSkinUnlock("first_skin", _selectedBackgroundSkin->Name());
}

void InGameBackgroundSkins::SetFirstTargetSkin() {
    _targetBackgroundSkin = _backgroundSkinsManager->TrialBackgroundSkins().at(0);
    SkinsData::Get().targetSkinName = _targetBackgroundSkin->Name();
    Save();
    onTargetSkinChange.Raise(*_targetBackgroundSkin);
}

void InGameBackgroundSkins::Save() const {
    _backgroundSkinsManager->Save();
}

} // namespace Gameplay::Skins
