/*
 * Renders a shipped default as text or raw bytes, according to the kind it holds.
 */
#include "framework/parameterization/default_config_value.hpp"

#include "engine/core/bool_text.hpp"

#include <array>
#include <bit>

namespace ExQiv::Parameterization {

std::string DefaultConfigValue::AsString() const {
    // Booleans get their text from `BoolText`; the other kinds use the text that the client would
    // serve.
    return Held<bool>() ? Engine::BoolText(AsBool()) : AsServed().text;
}

std::vector<std::uint8_t> DefaultConfigValue::AsByteArray() const {
    static_assert(std::endian::native == std::endian::little);
    return std::visit(
        [this]<class T>(const T& value) -> std::vector<std::uint8_t> {
            if constexpr (std::same_as<T, std::string>) {
                return ConfigValue::AsByteArray();
            } else {
                // Numbers give their bytes in memory order, hence the assertion above: the integer
                // 1 becomes a 1 followed by seven zeros.
                const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
                return {bytes.begin(), bytes.end()};
            }
        },
        _value);
}

} // namespace ExQiv::Parameterization
