/*
 * Wraps a value that comes from the constructor or from JSON, and hands it out by const reference
 * only.
 */
#pragma once

#include "engine/assets/json_reader.hpp"

#include <string>
#include <utility>

namespace LumoGames::DataStructures::ReadOnlyData {

/// A value that a designer sets and code only reads.
template <class T>
class ReadOnly final {
public:
    explicit ReadOnly(T value = {}) : _value(std::move(value)) {}

    static ReadOnly Read(const Engine::JsonReader& json) { return ReadOnly(json.As<T>()); }

    const T& Value() const { return _value; }
    // Implicit, so that a `ReadOnlyInt` can be passed where an int is expected. The reference is
    // good only while the wrapper lives.
    operator const T&() const { return _value; }

private:
    T _value;
};

using ReadOnlyString = ReadOnly<std::string>;
using ReadOnlyInt = ReadOnly<int>;
using ReadOnlyFloat = ReadOnly<float>;

} // namespace LumoGames::DataStructures::ReadOnlyData
