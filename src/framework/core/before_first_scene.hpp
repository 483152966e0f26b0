#pragma once

namespace ExQiv::Core {

/// Starts to keep the log, and makes the lasting object that routes pointer events to the UI.
void BeforeFirstScene();

} // namespace ExQiv::Core
