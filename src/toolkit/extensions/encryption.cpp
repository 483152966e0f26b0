/*
 * Encrypts short texts with a named RSA key pair and writes the cipher as hex pairs. Both
 * directions check their arguments and then run the same `Transform`, which differs only in the
 * two OpenSSL functions it is given. Decrypting first parses the hex back into bytes.
 */
#include "toolkit/extensions/encryption.hpp"

#include "toolkit/utilities/key_store.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <charconv>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace Extensions {
namespace {

using Bytes = std::vector<unsigned char>;

/// `begin` and `apply` are OpenSSL's two steps of either encrypting or decrypting.
Bytes Transform(const Bytes& input, std::string_view keyName, auto begin, auto apply, const char* failure) {
    const auto key = LumoGames::Utilities::KeyStore::GetOrCreate(keyName);
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    // The key's size in bytes is the most that either step writes. `apply` reads it as the room in
    // `output` and sets it to the count it wrote.
    std::size_t size = EVP_PKEY_get_size(key.get());
    Bytes output(size);
    // The order matters: OpenSSL takes the padding only after `begin` has chosen the operation. It
    // reports failure as zero or less, and `||` stops at the first one.
    if (!context || begin(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) <= 0 ||
        apply(context.get(), output.data(), &size, input.data(), input.size()) <= 0) {
        throw std::runtime_error(failure);
    }
    // A decrypted text is shorter than the key, so the unused tail is cut off.
    output.resize(size);
    return output;
}

Bytes ParseHexPairs(std::string_view text) {
    Bytes bytes;
    for (const auto part : std::views::split(text, '-')) {
        const auto [end, error] = std::from_chars(part.begin(), part.end(), bytes.emplace_back(), 16);
        // Both checks are needed: an empty part or a value above FF sets `error`, while "3G" reads
        // the 3 and stops before the end.
        if (error != std::errc() || end != part.end()) {
            throw std::invalid_argument("An encrypted text consists of hex bytes joined by \"-\".");
        }
    }
    return bytes;
}

void Require(std::string_view argument, const char* message) {
    if (argument.empty()) {
        throw std::invalid_argument(message);
    }
}

} // namespace

std::string Encrypt(std::string_view stringToEncrypt, std::string_view key) {
    Require(stringToEncrypt, "An empty string value cannot be encrypted.");
    Require(key, "Cannot encrypt using an empty key. Please supply an encryption key.");
    const Bytes cipher =
        Transform({stringToEncrypt.begin(), stringToEncrypt.end()}, key, EVP_PKEY_encrypt_init,
                  EVP_PKEY_encrypt, "The text is too long to be encrypted.");
    // The format applies to each byte, so 10 becomes "0A".
    return fmt::format("{:02X}", fmt::join(cipher, "-"));
}

std::string Decrypt(std::string_view stringToDecrypt, std::string_view key) {
    Require(stringToDecrypt, "An empty string value cannot be decrypted.");
    Require(key, "Cannot decrypt using an empty key. Please supply a decryption key.");
    const Bytes text = Transform(ParseHexPairs(stringToDecrypt), key, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt,
                                 "The text was not encrypted with this key.");
    return {text.begin(), text.end()};
}

} // namespace Extensions
