/*
 * Escapes text byte by byte, so a UTF-8 character becomes several escapes.
 */
#include "engine/network/percent_encoding.hpp"

#include <fmt/format.h>

namespace Engine {

std::string PercentEncoded(std::string_view text, std::string_view alsoKept) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        const bool isKept = unreserved.find(byte) != text.npos || alsoKept.find(byte) != text.npos;
        // The cast keeps bytes above 127 from turning negative: "é" in UTF-8 gives "%C3%A9".
        encoded += isKept ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

} // namespace Engine
