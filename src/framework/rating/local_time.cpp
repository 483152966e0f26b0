/*
 * Turns the system clock into a local date and time without a zone, and converts such points to
 * and from text. Reading the clock and parsing both end in the fields of `std::tm`, which
 * `FromFields` alone turns into a point.
 */
#include "framework/rating/local_time.hpp"

#include "engine/core/time.hpp"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace ExQiv::Rating::LocalTime {
namespace {

using namespace std::chrono;

Point FromFields(const std::tm& time) {
    // `std::tm` counts years from 1900 and months from 0, so 126 and 2 mean March 2026.
    return local_days(year(time.tm_year + 1900) / (time.tm_mon + 1) / time.tm_mday) + hours(time.tm_hour) +
           minutes(time.tm_min) + seconds(time.tm_sec);
}

} // namespace

Point Now() {
    const std::time_t now = system_clock::to_time_t(Engine::Time::UtcNow());
    std::tm fields{};
    localtime_r(&now, &fields);
    return FromFields(fields);
}

int CalendarDays(Point from, Point to) {
    // Both are cut to midnight first: 23:59 to 00:01 gives 1, and a `to` on an earlier date gives
    // a negative count.
    return static_cast<int>((floor<days>(to) - floor<days>(from)).count());
}

std::string ToText(Point time) {
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::optional<Point> Parse(const std::string& text) {
    std::tm fields{};
    std::istringstream stream(text);
    stream >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
    return stream.fail() ? std::nullopt : std::optional(FromFields(fields));
}

} // namespace ExQiv::Rating::LocalTime
