#include "engine/tween/curve.hpp"

#include "engine/assets/json_reader.hpp"

#include <algorithm>

namespace Engine {

Curve::Curve() : _keys{{0, 0, 1, 1}, {1, 1, 1, 1}} {}

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

Curve Curve::Read(const JsonReader& json) {
    std::vector<Key> keys;
    for (const JsonReader& item : json.Items()) {
        const auto numbers = item.As<std::vector<float>>();
        if (numbers.size() < 2 || numbers.size() > 4) {
            item.Fail("must be a time, a value and at most two slopes");
        }
        if (!keys.empty() && numbers[0] <= keys.back().time) {
            item.Fail("must come later than the key before it");
        }
        const bool hasSlope = numbers.size() > 2;
        keys.push_back({numbers[0], numbers[1], hasSlope ? numbers[2] : 0, hasSlope ? numbers.back() : 0});
    }
    if (keys.empty()) {
        json.Fail("must have a key");
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin() || next == _keys.end()) {
        return (next == _keys.begin() ? _keys.front() : _keys.back()).value;
    }
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float blend = t * t * (3 - 2 * t);
    return Lerp(from.value, next->value, blend) +
           span * t * (1 - t) * ((1 - t) * from.outSlope - t * next->inSlope);
}

} // namespace Engine
