#include "engine/ui/canvas.hpp"

#include "engine/scene/enabled_components.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_painter.hpp"

namespace Engine {

void Canvas::Awake() {
    // It starts to paint when it is first asked for.
    Static<UiPainter>();
    Object().SetLayer(UiLayer);
    if (!Object().Find<RectTransform>()) {
        Object().Add<RectTransform>();
    }
}

void Canvas::OnEnable() {
    EnabledComponents<Canvas>::Add(*this);
}

void Canvas::OnDisable() {
    EnabledComponents<Canvas>::Remove(*this);
}

} // namespace Engine
