#pragma once

#include "engine/tween/tween.hpp"

namespace Animations::Interfaces {

class ITweener {
public:
    /// From the start, also when it is already playing.
    virtual Engine::Tween StartAnimation() = 0;

protected:
    ~ITweener() = default;
};

} // namespace Animations::Interfaces
