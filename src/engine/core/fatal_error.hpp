#pragma once

#include <stdexcept>

namespace Engine {

/// The program can't go on: a broken asset, no display, no data folder. Unless someone catches it on the
/// way, it ends the program with its message as the one line printed, also from inside a callback.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
