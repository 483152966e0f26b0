#pragma once

#include <stdexcept>

namespace Playtest {

/// A line of a script could not do what it says.
class Failure final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Playtest
