#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace LumoGames::Utilities::Base64 {

using Bytes = std::vector<std::uint8_t>;

std::string Encode(const Bytes& bytes);

/// Throws for a text that `Encode` would not have written.
Bytes Decode(std::string_view text);

} // namespace LumoGames::Utilities::Base64
