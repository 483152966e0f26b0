#pragma once

#include <openssl/types.h>

#include <memory>
#include <string_view>

/// RSA key pairs by name, each a file in the data folder's "keys" that only its owner can read.
namespace LumoGames::Utilities::KeyStore {

using KeyPair = std::shared_ptr<EVP_PKEY>;

/// Any text may be a name. A pair that can't be read throws and is never replaced: that would lose all
/// that was encrypted with it.
KeyPair GetOrCreate(std::string_view name);

} // namespace LumoGames::Utilities::KeyStore
