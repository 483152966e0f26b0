#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Services {

/// A named value of an event that goes to an outside service.
struct EventParameter {
    using Value = std::variant<int, std::int64_t, float, double, std::string>;

    std::string name;
    Value value;

    bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

/// Names and their texts, in order.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

} // namespace Services
