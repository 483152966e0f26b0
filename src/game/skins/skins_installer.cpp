#include "game/skins/skins_installer.hpp"

#include "game/io/skins_data.hpp"
#include "game/screens/hud.hpp"
#include "game/screens/ingame_content.hpp"
#include "game/skins/background_skins_manager.hpp"
#include "game/skins/in_game_background_skins.hpp"
#include "game/skins/selected_skin_setter.hpp"
#include "game/stage/backdrop_art.hpp"

namespace Gameplay::Skins {

BackgroundSkinsManager& InstallSkins(GameObject& world, const GameCameras& cameras, const ::UI::Hud& hud) {
    GameObject& object = world.AddChild("Skins");
    auto& setter = object.Add<SelectedSkinSetter>(cameras);
    auto& manager = object.Add<BackgroundSkinsManager>(BackgroundSkin::LoadAll(), setter);
    manager.Construct(object.Add<InGameBackgroundSkins>(manager, setter), nullptr);
    hud.ingameContent.Construct(setter);
    return manager;
}

void PreloadSavedSkin() {
    const auto saved = IO::SkinsData::Get().selectedSkinName;
    BackdropArt::Load(BackgroundSkin::Folder(saved.value_or(BackgroundSkinName::Basic)));
}

} // namespace Gameplay::Skins
