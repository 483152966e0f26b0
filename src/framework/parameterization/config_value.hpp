#pragma once

#include "framework/io/json_fields.hpp"
#include "services/remote_config/remote_value.hpp"

namespace ExQiv::Parameterization {

using Services::ValueSource;

/// The value of one key of the remote configuration. An accessor that does not fit the value throws a
/// `std::runtime_error` that names the key. The JSON accessors parse the text anew at each call.
class ConfigValue {
public:
    virtual ~ConfigValue() = default;

    virtual ValueSource Source() const = 0;
    virtual bool AsBool() const = 0;
    virtual std::int64_t AsLong() const = 0;
    virtual double AsDouble() const = 0;
    virtual std::string AsString() const = 0;
    virtual std::vector<std::uint8_t> AsByteArray() const;

    std::string ToString() const { return AsString(); }

    // These keep the low bits of a larger number.
    std::uint8_t AsByte() const { return static_cast<std::uint8_t>(AsLong()); }
    std::int16_t AsShort() const { return static_cast<std::int16_t>(AsLong()); }
    int AsInt() const { return static_cast<int>(AsLong()); }

    float AsFloat() const;
    long double AsDecimal() const { return AsDouble(); }
    /// The text's first UTF-16 unit, or 0.
    char16_t AsChar() const;

    bool AsJsonBool() const;
    std::uint8_t AsJsonByte() const;
    std::int16_t AsJsonShort() const;
    int AsJsonInt() const;
    std::int64_t AsJsonLong() const;
    float AsJsonFloat() const;
    double AsJsonDouble() const;
    long double AsJsonDecimal() const { return AsJsonDouble(); }
    char16_t AsJsonChar() const;
    std::string AsJsonString() const;
    Json AsJsonToken() const;
    Json AsJsonObject() const;
    Json AsJsonArray() const;

    /// A record, a list or anything else that `JsonFields` reads.
    template <class T>
    T AsDeserializedObject() const {
        return IO::Deserialize<T>(AsString(), _key);
    }

protected:
    explicit ConfigValue(std::string key) : _key(std::move(key)) {}

    template <class T>
    T Require(const std::optional<T>& value, std::string_view kind) const {
        if (!value) {
            ThrowNot(kind);
        }
        return *value;
    }

private:
    [[noreturn]] void ThrowNot(std::string_view kind) const;

    std::string _key;
};

} // namespace ExQiv::Parameterization
