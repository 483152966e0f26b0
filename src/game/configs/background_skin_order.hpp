#pragma once

#include "game/skins/background_skin_name.hpp"
#include "framework/io/json_fields.hpp"

namespace Gameplay::Parameterization::ScriptableObjects {

/// One entry of the order in which the themes are earned.
struct BackgroundSkinOrder {
    Skins::BackgroundSkinName skinName = Skins::BackgroundSkinName::Basic;
    /// The length of the main stage that leads to the theme.
    int levelsToUnlock = 0;

    void Describe(JsonFields& field) {
        field("skinName", skinName);
        field("levelsToUnlock", levelsToUnlock);
    }
};

} // namespace Gameplay::Parameterization::ScriptableObjects
