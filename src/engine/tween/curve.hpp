#pragma once

#include <vector>

namespace Engine {

class JsonReader;

/// A smooth line through keys that a designer draws. Outside its keys it keeps the nearest one's value.
class Curve final {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve();
    /// `keys` are not empty and rise in time.
    explicit Curve(std::vector<Key> keys);

    /// A list of keys, each [time, value] (level there), [time, value, slope] or [time, value, in, out].
    static Curve Read(const JsonReader& json);

    float Evaluate(float time) const;
    float EndTime() const { return _keys.back().time; }

private:
    std::vector<Key> _keys;
};

} // namespace Engine
