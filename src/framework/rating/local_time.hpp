#pragma once

#include <chrono>
#include <optional>
#include <string>

/// The date and time on the player's own clock.
namespace ExQiv::Rating::LocalTime {

using Point = std::chrono::local_seconds;

inline constexpr Point Minimum = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

Point Now();

/// Midnights between the two.
int CalendarDays(Point from, Point to);

/// Such as "2026-03-09T18:30:00".
std::string ToText(Point time);
/// A fraction of a second or a time zone after that form is ignored.
std::optional<Point> Parse(const std::string& text);

} // namespace ExQiv::Rating::LocalTime
