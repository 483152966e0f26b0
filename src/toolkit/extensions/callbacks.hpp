#pragma once

#include <functional>
#include <utility>

namespace Extensions {

/// Calls `source` unless it is empty. It is taken by value, so the call may replace or drop the original.
template <class... Parameters, class... Values>
void SafeInvoke(std::function<void(Parameters...)> source, Values&&... values) {
    if (source) {
        source(std::forward<Values>(values)...);
    }
}

/// Calls `action` with `source`, and hands `source` on.
template <class T>
T Chain(T&& source, auto action) {
    std::invoke(action, source);
    return std::forward<T>(source);
}

} // namespace Extensions
