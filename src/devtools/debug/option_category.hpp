#pragma once

#include "engine/core/action.hpp"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Debugging {

struct ButtonOption {
    std::string name;
    Action press;
};

/// A whole number; with `choices`, the position of one of them.
struct FieldOption {
    std::string name;
    std::function<int()> read;
    std::function<void(int)> write;
    std::span<const char* const> choices;
};

/// A group of the debug panel's options.
struct OptionCategory {
    std::string name;
    std::vector<ButtonOption> buttons;
    std::vector<FieldOption> fields;
    /// While it says no, the options are neither read nor offered.
    std::function<bool()> isAvailable = [] { return true; };
};

} // namespace Debugging
