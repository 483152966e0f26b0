#include "engine/host/game_controller.hpp"

#include "engine/core/math.hpp"

#include <SDL.h>

namespace Engine {
namespace {

Uint16 MotorStrength(float fraction) {
    return static_cast<Uint16>(Clamp01(fraction) * UINT16_MAX);
}

} // namespace

GameController::GameController() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Left to itself, SDL would keep polling for controllers while the window is minimised.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
}

GameController::~GameController() {
    _controller.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GameController::CanRumble() {
    const auto isReady = [this] {
        return _controller && SDL_GameControllerGetAttached(_controller.get()) &&
               SDL_GameControllerHasRumble(_controller.get());
    };
    for (int index = 0; !isReady() && index < SDL_NumJoysticks(); ++index) {
        _controller.reset(SDL_GameControllerOpen(index), SDL_GameControllerClose);
    }
    return isReady();
}

void GameController::Rumble(float low, float high, float seconds) {
    if (CanRumble()) {
        // To SDL a rumble of no length is an endless one.
        const auto milliseconds = static_cast<Uint32>(std::max(seconds * 1000, 1.0f));
        SDL_GameControllerRumble(_controller.get(), MotorStrength(low), MotorStrength(high), milliseconds);
    }
}

void GameController::Update() {
    SDL_GameControllerUpdate();
}

} // namespace Engine
