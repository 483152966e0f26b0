#include "engine/host/clear_screen.hpp"

#include "engine/host/app.hpp"

namespace Engine {

Vec2 ClearScreenSize() {
    const Vec2 screen = glm::max(App::Current().GetHost().ScreenSize(), 1);
    const Area safe = App::Current().SafeArea();
    const Vec2 largerInset = glm::max(safe.min, screen - safe.max);
    // The insets keep their size in a window that is made tiny.
    return glm::clamp(screen - 2.0f * largerInset, screen / 2.0f, screen);
}

} // namespace Engine
