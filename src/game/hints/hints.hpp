#pragma once

#include "game/hints/hint_button.hpp"

struct GameplayData;

namespace UI {

struct Hud;

/// The hint button, with its dialogs, its guide and its reminder.
HintButton& MakeHints(const Hud& hud, Gameplay::GameplayController& controller, const GameplayData& scene);

} // namespace UI
