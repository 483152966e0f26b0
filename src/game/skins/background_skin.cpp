/*
 * Reads the themes from their list and from each theme's own folder, which is found by name, so an
 * entry, its folder and the files in it must agree.
 */
#include "game/skins/background_skin.hpp"

#include "engine/assets/resources.hpp"

namespace Gameplay::Skins {
namespace {

/// Sharp on the offer, which shows it largest.
constexpr int IconPixels = 512;

} // namespace

BackgroundSkin BackgroundSkin::Read(const Engine::JsonReader& json) {
    const auto name = json["name"].AsEnum<BackgroundSkinName>(SkinNames);
    const std::filesystem::path folder = Folder(name);
    const Engine::JsonReader colors = Engine::Resources::LoadJson(folder / "colors.json");

    BackgroundSkin skin;
    // levelsToUnlock keeps its default of 1 here, until the manager applies the order.
    skin._mainParameters = {.name = name,
                            .nameLocalizationKey = json.Get<std::string>("nameLocalizationKey"),
                            .skinAsset = folder,
                            .isFree = json.Get("isFree", false)};
    skin._uiParameters = {.icon = Engine::Sprite::Load(folder / "icon.svg", {.width = IconPixels}),
                          .textColor = colors.Get<Color>("textColor"),
                          .uiBackgroundColor = colors.Get<Color>("uiBackgroundColor"),
                          .uiDefaultButtonColor = colors.Get<Color>("uiDefaultButtonColor")};
    return skin;
}

std::vector<BackgroundSkin> BackgroundSkin::LoadAll() {
    const Engine::JsonReader list = Engine::Resources::LoadJson("themes/themes.json");
    // The first theme is the manager's fallback when a saved name matches none, so there has to be
    // one.
    if (list.Items().empty()) {
        list.Fail("must list a theme");
    }
    return list.As<std::vector<BackgroundSkin>>();
}

std::filesystem::path BackgroundSkin::Folder(BackgroundSkinName name) {
    // Poolside, for example, gives themes/poolside.
    return "themes/" + LowerCaseName(name);
}

} // namespace Gameplay::Skins
