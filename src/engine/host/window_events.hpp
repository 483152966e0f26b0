#pragma once

#include "engine/host/pointer_tracker.hpp"

union SDL_Event;
struct SDL_Window;
struct SDL_WindowEvent;

namespace Engine {

class App;

/// Tells the app and `Input` what happens to a window.
class WindowEvents final {
public:
    explicit WindowEvents(SDL_Window* window);

    /// In pixels, as of the last `Poll`, so that it holds still for a frame.
    IVec2 ScreenSize() const { return _screenSize; }
    PointerTracker& Pointer() { return _pointer; }

    /// Handles all that is waiting.
    void Poll(App& app);
    /// Sleeps until something is.
    static void Wait();

private:
    void Handle(const SDL_Event& event, App& app);
    void HandleWindow(const SDL_WindowEvent& event, App& app);
    void HandlePointer(const SDL_Event& event);
    void MeasureScreen();

    SDL_Window* _window;
    IVec2 _screenSize{1};
    PointerTracker _pointer;
};

} // namespace Engine
