#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Services {

enum class ValueSource { Static, Remote, Default };

using DefaultValue = std::variant<bool, std::int64_t, double, std::string>;

/// A value of the remote-configuration client. A conversion gives nothing when the text is no such value.
struct RemoteValue {
    std::string text;
    ValueSource source = ValueSource::Static;

    static RemoteValue FromDefault(const DefaultValue& value);

    /// "true", "yes", "on" and "1", or their opposites, in any case.
    std::optional<bool> ToBool() const;
    std::optional<std::int64_t> ToLong() const;
    std::optional<double> ToDouble() const;
};

} // namespace Services
