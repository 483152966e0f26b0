#pragma once

#include "game/skins/background_skin_name.hpp"
#include "engine/core/color.hpp"
#include "engine/render/sprite.hpp"

#include <filesystem>
#include <vector>

namespace Engine {
class JsonReader;
}

namespace Gameplay::Skins {

/// The definition of a theme.
class BackgroundSkin final {
public:
    struct SkinMainParameters {
        BackgroundSkinName name = BackgroundSkinName::Basic;
        std::string nameLocalizationKey;
        /// The folder that its backdrop is made from.
        std::filesystem::path skinAsset;
        /// The length of the main stage that leads to it; the remote order sets it.
        int levelsToUnlock = 1;
        /// Given away at the free theme's level.
        bool isFree = false;
    };

    struct SkinUIParameters {
        Engine::Sprite icon;
        /// Of its name.
        Color textColor;
        /// Of the HUD's cards.
        Color uiBackgroundColor;
        /// Of the glyphs on the HUD's buttons.
        Color uiDefaultButtonColor;
    };

    /// An entry of assets/themes/themes.json, with the icon and the colours in the theme's folder.
    static BackgroundSkin Read(const Engine::JsonReader& json);
    /// The first is the one that a new player has.
    static std::vector<BackgroundSkin> LoadAll();
    static std::filesystem::path Folder(BackgroundSkinName name);

    BackgroundSkinName Name() const { return _mainParameters.name; }
    const SkinMainParameters& MainParameters() const { return _mainParameters; }
    const SkinUIParameters& UIParameters() const { return _uiParameters; }

    void SetLevelsToUnlock(int levels) { _mainParameters.levelsToUnlock = levels; }

private:
    SkinMainParameters _mainParameters;
    SkinUIParameters _uiParameters;
};

} // namespace Gameplay::Skins
