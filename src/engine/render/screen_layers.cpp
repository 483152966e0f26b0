/*
 * Keeps the events for the UI and the overlay in one shared State, which both accessors reach
 * through Static.
 */
#include "engine/render/screen_layers.hpp"

#include "engine/core/store.hpp"

namespace Engine::ScreenLayers {
namespace {

struct State {
    Event<UiDrawList*> collectUi;
    Event<UiDrawList*> collectOverlay;
};

} // namespace

Event<UiDrawList*>& CollectUi() {
    return Static<State>().collectUi;
}

Event<UiDrawList*>& CollectOverlay() {
    return Static<State>().collectOverlay;
}

} // namespace Engine::ScreenLayers
