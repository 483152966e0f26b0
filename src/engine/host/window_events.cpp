/*
 * Empties SDL's queue and turns its events into calls on the app, key names for `Input` and
 * contacts for the pointer tracker. The tools' input gets its look at an event first, whatever
 * becomes of it afterwards. The screen size is measured at the start and then on size events
 * during `Poll`, and pointer positions are scaled to that same size.
 */
#include "engine/host/window_events.hpp"

#include "engine/gui/gui_input.hpp"
#include "engine/host/app.hpp"

#include <SDL.h>

namespace Engine {
namespace {

void PassToTools(const SDL_Event& event) {
    GuiInput& tools = Static<GuiInput>();
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        const SDL_Keysym key = event.key.keysym;
        const GuiInput::Modifiers modifiers{(key.mod & KMOD_CTRL) != 0, (key.mod & KMOD_SHIFT) != 0};
        // A key's release matters to the tools only for the modifiers that remain held.
        tools.SetModifiers(modifiers);
        if (event.type == SDL_KEYDOWN) {
            tools.PostKey(SDL_GetKeyName(key.sym), modifiers);
        }
    } else if (event.type == SDL_TEXTINPUT) {
        tools.PostText(event.text.text);
    } else if (event.type == SDL_MOUSEWHEEL) {
        tools.PostWheel(event.wheel.preciseY);
    }
}

} // namespace

WindowEvents::WindowEvents(SDL_Window* window) : _window(window) {
    MeasureScreen();
}

void WindowEvents::MeasureScreen() {
    SDL_GL_GetDrawableSize(_window, &_screenSize.x, &_screenSize.y);
    // Keeps both sides at 1 or more, even when SDL reports 0.
    _screenSize = glm::max(_screenSize, 1);
}

void WindowEvents::Poll(App& app) {
    // Once the app has quit, the remaining events stay in the queue.
    for (SDL_Event event; !app.HasQuit() && SDL_PollEvent(&event);) {
        Handle(event, app);
    }
}

void WindowEvents::Wait() {
    // Given no event to fill, SDL leaves the one that woke it in the queue, where the next `Poll`
    // finds it.
    SDL_WaitEvent(nullptr);
}

void WindowEvents::Handle(const SDL_Event& event, App& app) {
    PassToTools(event);
    if (event.type == SDL_QUIT) {
        app.RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindow(event.window, app);
    } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        // Repeats of a held key reach the tools but not the game: they fall through to
        // `HandlePointer`, which has no case for them.
        Input::PostKey(SDL_GetKeyName(event.key.keysym.sym));
    } else {
        HandlePointer(event);
    }
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& event, App& app) {
    if (event.windowID != SDL_GetWindowID(_window)) {
        return;
    }
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return MeasureScreen();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return app.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A release that SDL reports after this finds no contact and posts nothing, so the pointer
        // goes up just once.
        _pointer.ReleaseAll();
        return app.SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return app.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return app.SetPaused(false);
    case SDL_WINDOWEVENT_CLOSE:
        return app.RequestQuit();
    }
}

void WindowEvents::HandlePointer(const SDL_Event& event) {
    // On a dense display the window's own units are larger than pixels.
    IVec2 windowSize;
    SDL_GetWindowSize(_window, &windowSize.x, &windowSize.y);
    // SDL counts y from the top and `Input` from the bottom. On a screen of 400 by 800, the
    // fraction (0.25, 0.25) becomes (100, 600).
    const auto fromFraction = [&](Vec2 fraction) {
        return Vec2(fraction.x, 1 - fraction.y) * Vec2(_screenSize);
    };
    // The half aims at the middle of a window unit. In a window 100 units and 200 pixels wide, x =
    // 0 becomes 0.5 / 100 * 200 = 1, halfway across the two pixels of that unit.
    const auto fromMouse = [&](int x, int y) { return fromFraction((Vec2(x, y) + 0.5f) / Vec2(windowSize)); };

    switch (event.type) {
    case SDL_MOUSEMOTION:
        return _pointer.Move(PointerTracker::Mouse, fromMouse(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const auto report =
                event.button.state == SDL_PRESSED ? &PointerTracker::Press : &PointerTracker::Release;
            (_pointer.*report)(PointerTracker::Mouse, fromMouse(event.button.x, event.button.y));
        }
        return;
    case SDL_FINGERDOWN:
        return _pointer.Press(event.tfinger.fingerId, fromFraction({event.tfinger.x, event.tfinger.y}));
    case SDL_FINGERMOTION:
        return _pointer.Move(event.tfinger.fingerId, fromFraction({event.tfinger.x, event.tfinger.y}));
    case SDL_FINGERUP:
        return _pointer.Release(event.tfinger.fingerId, fromFraction({event.tfinger.x, event.tfinger.y}));
    }
}

} // namespace Engine
