/*
 * Creates the canvas's safe content area on waking, but leaves it uninitialised; the header's
 * accessors dereference `_tracker`, so they need `Awake` to have run.
 */
#include "framework/core/core_canvas.hpp"

namespace ExQiv::Core::UI {

void CoreCanvas::Awake() {
    _tracker = ExQiv::UI::Areas::MakeSafeContent(Object(), /*initializeOnAwake=*/false);
}

} // namespace ExQiv::Core::UI
