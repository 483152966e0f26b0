#pragma once

#include "engine/ui/panel.hpp"

/// The panel that holds the HUD and all other panels.
class RootPanel final : public Engine::Panel {
public:
    using Panel::Panel;
};
