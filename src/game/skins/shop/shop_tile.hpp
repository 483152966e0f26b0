#pragma once

#include "game/skins/skin_label.hpp"
#include "engine/ui/button.hpp"

/// The picture of one theme in the shop, with every mark that it may wear.
struct ShopTile {
    static constexpr Vec2 Size{264, 324};

    Ref<Engine::Button> button;
    /// The part that shakes or pulses.
    Ref<RectTransform> holder;
    Gameplay::Skins::SkinLabel label;
    Ref<GameObject> lockedIcon;
    Ref<GameObject> selectionImage;
    Ref<GameObject> newImage;
    Ref<GameObject> watchAddImage;
    Ref<GameObject> loadingImage;
};

ShopTile MakeShopTile(RectTransform& rect);
