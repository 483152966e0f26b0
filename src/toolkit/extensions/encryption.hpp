#pragma once

#include <string>
#include <string_view>

// RSA with OAEP padding. `key` is the name of a key pair, which is made when it is first used and kept in
// the app's data folder, where only the user can read it. An empty text or name throws.
namespace Extensions {

/// Gives the cipher's bytes as "3F-A0-...". Throws for a text of more than 214 bytes.
std::string Encrypt(std::string_view stringToEncrypt, std::string_view key);

/// Throws for anything that `Encrypt` did not make with this key.
std::string Decrypt(std::string_view stringToDecrypt, std::string_view key);

} // namespace Extensions
