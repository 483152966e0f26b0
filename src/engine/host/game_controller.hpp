#pragma once

#include <memory>

struct _SDL_GameController;

namespace Engine {

/// The motors of the first connected controller that has any.
class GameController final {
public:
    GameController();
    GameController(const GameController&) = delete;
    ~GameController();

    /// Every frame: notices controllers that come and go, and ends a rumble whose time is up.
    void Update();

    bool CanRumble();
    void Rumble(float low, float high, float seconds);

private:
    std::shared_ptr<_SDL_GameController> _controller;
};

} // namespace Engine
