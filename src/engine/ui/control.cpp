/*
 * Makes sure that a control can be touched, with or without a graphic.
 */
#include "engine/ui/control.hpp"

#include "engine/ui/graphic.hpp"

namespace Engine {

void Control::Awake() {
    if (Graphic* graphic = Object().Find<Graphic>()) {
        graphic->SetRaycastTarget(true);
    } else {
        Object().Add<TouchArea>();
    }
}

} // namespace Engine
