/*
 * Opens and closes a panel by switching its object on and off, with its manager closing the
 * rivals.
 */
#include "engine/ui/panel.hpp"

#include "engine/ui/panel_manager.hpp"

namespace Engine {

Panel::Panel(PanelManager& manager, PanelOptions options) : _manager(manager), _options(std::move(options)) {}

void Panel::Open() {
    InitializeOnce();
    // Rivals close first, so their `Closed` comes before this panel's `Opened`.
    _manager->CloseRivalsOf(*this);
    Object().SetActive(true);
    OnOpen();
    Opened.Raise();
}

void Panel::Close() {
    if (IsOpen()) {
        Object().SetActive(false);
        Closed.Raise();
    }
}

void Panel::Awake() {
    Object().SetActive(false);
    _manager->Register(*this);
}

void Panel::InitializeOnce() {
    if (!std::exchange(_initialized, true)) {
        OnInit();
    }
}

} // namespace Engine
