/*
 * Builds the input class that belongs to a game mode and hands its ownership to the caller.
 */
#include "game/modes/input/input_selector.hpp"

#include "game/modes/input/cut_input.hpp"
#include "game/modes/input/stretch_input.hpp"
#include "engine/render/camera.hpp"

namespace Gameplay::InputStrategy::InputSelector {

std::unique_ptr<GameplayInput> Select(GameMode gameMode, Engine::Camera& camera) {
    switch (gameMode) {
    case GameMode::Stretch:
        return std::make_unique<StretchInput>(camera);
    case GameMode::Cut:
        return std::make_unique<CutInput>(camera);
    }
    // The switch has no default, so a mode without a case ends up here.
    throw std::invalid_argument("Input for current game mode is not implemented");
}

} // namespace Gameplay::InputStrategy::InputSelector
