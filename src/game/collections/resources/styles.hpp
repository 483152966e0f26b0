#pragma once

#include "engine/assets/json_reader.hpp"
#include "engine/render/sprite.hpp"

// An ornament is a picture that is stretched over its place; a style may have none.
namespace Collections::Data {

struct CardStyleResources {
    Color cardNameTextColor;
    Color cardNameBgGradientColor1;
    Color cardNameBgGradientColor2;
    /// The back of a card that is still to be won.
    Color lockedBgColor;
    Engine::Sprite lockedOrnament;

    static CardStyleResources Read(const Engine::JsonReader& json);
};

struct CollectionStyleResources {
    Color iconFrameColor;
    Color titleBgSidesColor;
    Color titleBgGradientColor1;
    Color titleBgGradientColor2;
    /// The collection's page.
    Color windowBgColor;
    Engine::Sprite headerOrnament;

    static CollectionStyleResources Read(const Engine::JsonReader& json);
};

/// The window that lists the collections.
struct MenuStyleResources {
    /// A term.
    std::string windowTitle;
    Color bgColor;
    Color headerBgColor;
    Color lockedHeaderBgColor;
    Color textOutlineColor;
    Engine::Sprite lockWindowBgOrnament;
    Engine::Sprite unlockWindowBgOrnament;
    Engine::Sprite collectionWindowBanner;

    static MenuStyleResources Read(const Engine::JsonReader& json);
};

/// The picture that `json` names under assets/collections/.
Engine::Sprite ReadArt(const Engine::JsonReader& json);

} // namespace Collections::Data
