#pragma once

#include "framework/parameterization/config_value.hpp"

namespace ExQiv::Parameterization {

/// A shipped default. It is read only as the kind that it holds, or as text.
class DefaultConfigValue final : public ConfigValue {
public:
    DefaultConfigValue(std::string key, Services::DefaultValue value)
        : ConfigValue(std::move(key)), _value(std::move(value)) {}

    ValueSource Source() const override { return ValueSource::Default; }
    bool AsBool() const override { return Require(Held<bool>(), "a boolean"); }
    std::int64_t AsLong() const override { return Require(Held<std::int64_t>(), "an integer"); }
    double AsDouble() const override { return Require(Held<double>(), "a double"); }
    std::string AsString() const override;
    std::vector<std::uint8_t> AsByteArray() const override;

    /// The same default as the remote-configuration client serves it.
    Services::RemoteValue AsServed() const { return Services::RemoteValue::FromDefault(_value); }

private:
    template <class T>
    std::optional<T> Held() const {
        const T* held = std::get_if<T>(&_value);
        return held ? std::optional(*held) : std::nullopt;
    }

    Services::DefaultValue _value;
};

} // namespace ExQiv::Parameterization
