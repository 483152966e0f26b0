/*
 * Adapts a value served by the remote-configuration client to the `ConfigValue` interface. Text
 * and source pass through unchanged, while booleans and numbers are converted from the stored
 * value anew on each read, so constructing one with unsuitable text does not convert anything yet.
 */
#pragma once

#include "framework/parameterization/config_value.hpp"

namespace ExQiv::Parameterization {

/// A value as the remote-configuration client serves and converts it.
class RemoteConfigValue final : public ConfigValue {
public:
    RemoteConfigValue(std::string key, Services::RemoteValue value)
        : ConfigValue(std::move(key)), _value(std::move(value)) {}

    ValueSource Source() const override { return _value.source; }
    bool AsBool() const override { return Require(_value.ToBool(), "a boolean"); }
    std::int64_t AsLong() const override { return Require(_value.ToLong(), "a whole number"); }
    double AsDouble() const override { return Require(_value.ToDouble(), "a number"); }
    std::string AsString() const override { return _value.text; }

private:
    Services::RemoteValue _value;
};

} // namespace ExQiv::Parameterization
