#include "game/skins/selected_skin_setter.hpp"

#include "game/skins/background_skin_asset.hpp"
#include "game/stage/backdrop.hpp"

namespace Gameplay::Skins {

void SelectedSkinSetter::ApplySkin(const BackgroundSkin& skin) {
    // The new object comes first, so that it can share the pictures of the old one.
    GameObject& backdrop = MakeBackdrop(Object(), skin.MainParameters().skinAsset, _cameras).Object();
    if (const auto replaced = std::exchange(_currentSkinAsset, backdrop.Add<BackgroundSkinAsset>())) {
        replaced->Object().Destroy();
    }
    onSkinChange.Raise(skin);
}

} // namespace Gameplay::Skins
