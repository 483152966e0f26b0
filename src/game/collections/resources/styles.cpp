/*
 * Builds the card, collection and menu styles from JSON, one field at a time. Pictures take one of
 * two paths: `ReadArt` for art that the style must name, and `ReadOrnament`, which calls it only
 * if the field is there.
 */
#include "game/collections/resources/styles.hpp"

namespace Collections::Data {
namespace {

// A missing field gives an empty sprite, which the views receive like any other.
Engine::Sprite ReadOrnament(const Engine::JsonReader& style, std::string_view field) {
    return style.Has(field) ? ReadArt(style[field]) : Engine::Sprite();
}

} // namespace

// The JSON holds a path relative to the collections folder: "menu/top.png" is loaded as
// "collections/menu/top.png".
Engine::Sprite ReadArt(const Engine::JsonReader& json) {
    return Engine::Sprite::Load("collections/" + json.As<std::string>(), {.mipmaps = false});
}

// Only the ornament may be left out; the colours are read without a check for their presence.
CardStyleResources CardStyleResources::Read(const Engine::JsonReader& json) {
    return {.cardNameTextColor = json.Get<Color>("name_text"),
            .cardNameBgGradientColor1 = json.Get<Color>("name_from"),
            .cardNameBgGradientColor2 = json.Get<Color>("name_to"),
            .lockedBgColor = json.Get<Color>("locked_background"),
            .lockedOrnament = ReadOrnament(json, "locked_ornament")};
}

CollectionStyleResources CollectionStyleResources::Read(const Engine::JsonReader& json) {
    return {.iconFrameColor = json.Get<Color>("icon_frame"),
            .titleBgSidesColor = json.Get<Color>("title_sides"),
            .titleBgGradientColor1 = json.Get<Color>("title_from"),
            .titleBgGradientColor2 = json.Get<Color>("title_to"),
            .windowBgColor = json.Get<Color>("page"),
            .headerOrnament = ReadOrnament(json, "header_ornament")};
}

// The banner goes straight to `ReadArt`, so unlike the two ornaments it is not optional.
MenuStyleResources MenuStyleResources::Read(const Engine::JsonReader& json) {
    return {.windowTitle = json.Get<std::string>("title"),
            .bgColor = json.Get<Color>("background"),
            .headerBgColor = json.Get<Color>("header"),
            .lockedHeaderBgColor = json.Get<Color>("locked_header"),
            .textOutlineColor = json.Get<Color>("text_outline"),
            .lockWindowBgOrnament = ReadOrnament(json, "locked_ornament"),
            .unlockWindowBgOrnament = ReadOrnament(json, "unlocked_ornament"),
            .collectionWindowBanner = ReadArt(json["banner"])};
}

} // namespace Collections::Data
