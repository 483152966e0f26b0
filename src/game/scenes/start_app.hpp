#pragma once

namespace Gameplay {

/// Starts the game in the running app, whose services have been chosen. Its next frame shows the splash.
void StartApp();

} // namespace Gameplay
