#pragma once

namespace ExQiv::Core::SessionInfo {

/// 1 in the first run after the app was installed.
int SessionNumber();
bool IsFirstSession();

/// Seconds in the foreground over all sessions, up to this frame.
float TotalPlayTime();

} // namespace ExQiv::Core::SessionInfo
