/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, and checks decoded text
 * by encoding it again.
 */
#include "toolkit/preferences/base64.hpp"

#include <openssl/evp.h>

#include <stdexcept>

namespace LumoGames::Utilities::Base64 {

std::string Encode(const Bytes& bytes) {
    // Four characters per started group of three, plus the terminating null OpenSSL writes: 5
    // bytes need 8 + 1.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes Decode(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const Bytes source(text.begin(), text.end());
    Bytes bytes(source.size());
    const int padded = EVP_DecodeBlock(bytes.data(), source.data(), static_cast<int>(source.size()));
    // OpenSSL counts padding as bytes, so "TQ==" gives 3 - 1 - 1 = 1.
    bytes.resize(std::max(0, padded - text.ends_with("=") - text.ends_with("==")));
    // OpenSSL lets stray padding and blanks pass.
    if (Encode(bytes) != text) {
        throw std::invalid_argument("The text is not valid Base64.");
    }
    return bytes;
}

} // namespace LumoGames::Utilities::Base64
