#pragma once

namespace Gameplay {

/// The first scene: the start-up steps behind a loading screen, and the objects that last for the whole run.
void BuildSplashScene();

} // namespace Gameplay
