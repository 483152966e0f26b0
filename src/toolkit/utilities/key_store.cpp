/*
 * Hands out RSA key pairs by name and makes a pair when its file doesn't exist yet. `GetOrCreate`
 * derives the path, calls `Create` only for a missing file and then reads from the disk in either
 * case, so a new pair is returned only after it has been read back. Failures surface as
 * exceptions.
 */
#include "toolkit/utilities/key_store.hpp"

#include "engine/host/app.hpp"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace LumoGames::Utilities::KeyStore {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// Applies to new pairs only; `Read` takes the size that the file holds.
constexpr unsigned KeyBits = 2048;

/// The file is called after a digest of the name, so no name leads out of the folder.
fs::path PathOf(std::string_view name) {
    // Another digest or another way to print it would give existing names new paths, and
    // `GetOrCreate` would make fresh pairs there instead of finding the old ones.
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(name.data()), name.size(), digest.data());
    return Engine::App::Current().Settings().dataFolder / "keys" /
           fmt::format("{:02x}.pem", fmt::join(digest, ""));
}

void Create(const fs::path& path) {
    fs::create_directories(path.parent_path());
    fs::permissions(path.parent_path(), fs::perms::owner_all);

    // mkstemp's file is private from its first moment, and gets its real name only when it is whole.
    std::string draft = path.string() + ".XXXXXX";
    // `mkstemp` replaces the X's within `draft`, which from then on names the real file for the
    // removal and the renaming below.
    const File file(fdopen(mkstemp(draft.data()), "w"), std::fclose);
    const KeyPair pair(EVP_RSA_gen(KeyBits), EVP_PKEY_free);
    // `fflush` hands the buffered text to the system and `fsync` brings it to the disk. Both must
    // come before the renaming, or a crash could leave an incomplete file under the final name.
    if (!file || !pair ||
        !PEM_write_PrivateKey(file.get(), pair.get(), nullptr, nullptr, 0, nullptr, nullptr) ||
        std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) {
        fs::remove(draft);
        throw std::runtime_error("Can't write the key pair " + path.string());
    }
    fs::rename(draft, path);
}

KeyPair Read(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "r"), std::fclose);
    const KeyPair pair(file ? PEM_read_PrivateKey(file.get(), nullptr, nullptr, nullptr) : nullptr,
                       EVP_PKEY_free);
    if (!pair) {
        throw std::runtime_error("Can't read the key pair " + path.string());
    }
    return pair;
}

} // namespace

KeyPair GetOrCreate(std::string_view name) {
    const fs::path path = PathOf(name);
    if (!fs::exists(path)) {
        Create(path);
    }
    return Read(path);
}

} // namespace LumoGames::Utilities::KeyStore
