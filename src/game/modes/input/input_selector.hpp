#pragma once

#include "game/level/game_mode.hpp"
#include "game/modes/input/gameplay_input.hpp"

#include <memory>

namespace Gameplay::InputStrategy::InputSelector {

/// The input of a play mode; throws for a mode that has none.
std::unique_ptr<GameplayInput> Select(GameMode gameMode, Engine::Camera& camera);

/// The same, for a caller that needs it to be an `Input`; throws when it is another kind.
template <class Input>
std::unique_ptr<Input> SelectAs(GameMode gameMode, Engine::Camera& camera) {
    std::unique_ptr<GameplayInput> selected = Select(gameMode, camera);
    Input& input = dynamic_cast<Input&>(*selected);
    selected.release();
    return std::unique_ptr<Input>(&input);
}

} // namespace Gameplay::InputStrategy::InputSelector
