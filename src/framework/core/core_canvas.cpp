#include "framework/core/core_canvas.hpp"

#include "framework/ui/safe_area.hpp"

namespace ExQiv::Core::UI {

void CoreCanvas::Awake() {
    _content = AddRect(Object(), "safe_area").Add<ExQiv::UI::Areas::SafeArea>().Object();
}

} // namespace ExQiv::Core::UI
