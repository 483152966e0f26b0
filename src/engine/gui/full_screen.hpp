#pragma once

#include "engine/core/action.hpp"

#include <string>

namespace Engine::Gui {

/// A window over the whole screen, with a "Back" button and `title` above its content. Tells whether that
/// button was pressed.
bool FullScreen(const std::string& title, const Action& drawContent);

} // namespace Engine::Gui
