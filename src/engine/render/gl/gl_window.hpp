#pragma once

#include "engine/core/math.hpp"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// A window with an OpenGL ES 3 context, which is current once it has been made. Failing to make either is a
/// `FatalError`.
class GlWindow final {
public:
    /// At the end of its scope, the context that was current at its start is so again.
    class ContextKeeper final {
    public:
        ContextKeeper();
        ContextKeeper(const ContextKeeper&) = delete;
        ~ContextKeeper();

    private:
        SDL_Window* _window;
        void* _context;
    };

    /// Hidden until it is shown. `size` shrinks in proportion to fit the display.
    GlWindow(const std::string& title, IVec2 size);
    /// One that is never shown, and needs no display.
    GlWindow();

    SDL_Window* Handle() const { return _window.get(); }
    void MakeCurrent() const;

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(bool needsDisplay);
        Video(const Video&) = delete;
        ~Video();
    };

    void Open(const std::string& title, IVec2 size);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, nullptr};
};

} // namespace Engine
