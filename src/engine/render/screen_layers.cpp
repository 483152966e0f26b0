#include "engine/render/screen_layers.hpp"

#include "engine/core/store.hpp"

namespace Engine::ScreenLayers {
namespace {

struct State {
    Event<UiDrawList*> collectUi;
    Event<> drawOverlay;
};

} // namespace

Event<UiDrawList*>& CollectUi() {
    return Static<State>().collectUi;
}

Event<>& DrawOverlay() {
    return Static<State>().drawOverlay;
}

} // namespace Engine::ScreenLayers
