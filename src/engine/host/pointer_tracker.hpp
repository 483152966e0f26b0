#pragma once

#include "engine/input/input.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

/// Makes the one pointer that `Input` knows out of the mouse and any number of fingers: it is the one that
/// has been down the longest.
class PointerTracker final {
public:
    using Id = std::int64_t;
    static constexpr Id Mouse = INT64_MIN;

    /// Without it, a finger that comes down beside another is ignored.
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    void Press(Id id, Vec2 position);
    void Move(Id id, Vec2 position);
    void Release(Id id, Vec2 position);
    /// For when the releases will not be reported.
    void ReleaseAll();

private:
    struct Contact {
        Id id;
        Vec2 position;
    };

    std::vector<Contact> _contacts;
    bool _multiTouch = true;
};

} // namespace Engine
