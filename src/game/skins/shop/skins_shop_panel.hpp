#pragma once

#include "game/skins/skins_fwd.hpp"
#include "engine/ui/panel.hpp"

/// The window with a tile for each theme. A tile's widget has the theme's name in lower case.
class SkinsShopPanel final : public Engine::Panel {
public:
    using Panel::Panel;
};

SkinsShopPanel& MakeSkinsShopPanel(Engine::PanelManager& manager,
                                   Gameplay::Skins::BackgroundSkinsManager& skins);
