#pragma once

namespace Debugging {

/// Makes the debug panel, which F1 opens and closes, and its windows. They outlast the scenes.
void InstallDebugPanel();

} // namespace Debugging
