#pragma once

#include <chrono>
#include <cstdint>

/// The clocks of the running app. They move only when the app steps, so a test decides how time passes.
namespace Engine::Time {

inline constexpr float FixedDeltaTime = 0.02f;

/// Seconds of game time, which follows the time scale, since the app started.
double Now();
/// Seconds of game time that this frame covers.
float DeltaTime();

/// Seconds of real time since the app started, pauses included.
double UnscaledNow();
float UnscaledDeltaTime();

float Scale();
void SetScale(float scale);

std::int64_t FrameCount();

/// The calendar: the date at the app's start plus the real time since.
std::chrono::system_clock::time_point UtcNow();
void SetUtcNow(std::chrono::system_clock::time_point now);

/// For the app: begins a frame that lies `seconds` after the last.
void BeginFrame(float seconds);
/// For the app: time that passed while it was paused. Only the real clock and the calendar notice.
void SkipRealTime(double seconds);

} // namespace Engine::Time
