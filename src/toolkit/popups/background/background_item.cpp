/*
 * Passes a tap on the backdrop to the stored close callback, and does nothing while that is empty.
 */
#include "toolkit/popups/background/background_item.hpp"

#include "toolkit/extensions/callbacks.hpp"

namespace LumoGames::PopupSystem::Scripts::Background {

void BackgroundItem::OnPointerClick(const Engine::PointerEventData& /*eventData*/) {
    Extensions::SafeInvoke(_closeCallback);
}

} // namespace LumoGames::PopupSystem::Scripts::Background
