#include "engine/render/gl/gl_window.hpp"

#include "engine/core/fatal_error.hpp"

#include <SDL.h>

namespace Engine {
namespace {

/// Leaves room for the title bar.
constexpr float UsableHeight = 0.95f;

[[noreturn]] void Fail(const std::string& what) {
    throw FatalError(what + ": " + SDL_GetError());
}

/// Left to choose, SDL ends up with a driver that shows nothing, and Wayland complains aloud on the way.
/// SDL_VIDEODRIVER in the environment still has the last word.
const char* DisplayDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

IVec2 FitToDisplay(IVec2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return size;
    }
    const Vec2 room = Vec2(usable.w, usable.h * UsableHeight) / Vec2(size);
    return glm::round(Vec2(size) * std::min({1.0f, room.x, room.y}));
}

} // namespace

GlWindow::Video::Video(bool needsDisplay) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, needsDisplay ? DisplayDrivers() : "offscreen",
                            needsDisplay ? SDL_HINT_DEFAULT : SDL_HINT_OVERRIDE);
    // Only a window's loop would notice the quit event into which SDL turns Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, needsDisplay ? "0" : "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        Fail(needsDisplay ? "There is no display to open a window on" : "Can't draw without a display");
    }
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::ContextKeeper::ContextKeeper()
    : _window(SDL_GL_GetCurrentWindow()), _context(SDL_GL_GetCurrentContext()) {}

GlWindow::ContextKeeper::~ContextKeeper() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_GL_MakeCurrent(_window, _context);
    }
}

GlWindow::GlWindow(const std::string& title, IVec2 size) : _video(true) {
    Open(title, FitToDisplay(size));
}

GlWindow::GlWindow() : _video(false) {
    Open("", IVec2(1));
}

void GlWindow::Open(const std::string& title, IVec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window only shows the finished picture, so it needs neither depth nor samples.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags),
               SDL_DestroyWindow};
    if (!_window) {
        Fail("Can't open a window");
    }
    _context = {SDL_GL_CreateContext(Handle()), SDL_GL_DeleteContext};
    if (!_context) {
        Fail("Can't draw with OpenGL ES 3");
    }
}

void GlWindow::MakeCurrent() const {
    SDL_GL_MakeCurrent(Handle(), _context.get());
}

} // namespace Engine
