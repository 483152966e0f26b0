#pragma once

namespace Engine {

/// Whether the machine is on any network at all; no server is asked.
bool IsNetworkReachable();

} // namespace Engine
