#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace LumoGames::Utilities {

/// The first byte of every packed array.
enum class ArrayType : std::uint8_t { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

/// The texts in which arrays are kept among the preferences. All numbers are little-endian.
namespace PackedArrays {

/// A text is no array of the kind that was asked for, or an array can't be packed. The message names the key.
struct Error final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The bits of an integer or a float.
using Word = std::uint32_t;

/// Base64 of the type and the words.
std::string PackWords(ArrayType type, const std::vector<Word>& words);
std::vector<Word> UnpackWords(const std::string& key, const std::string& text, ArrayType type,
                              std::size_t wordsPerElement);

/// Base64 of the type, the count and one bit a flag.
std::string PackFlags(const std::string& key, const std::vector<bool>& flags);
std::vector<bool> UnpackFlags(const std::string& key, const std::string& text);

/// Base64 of the type and one byte for each length in UTF-16 units, then "|", then the strings end to end.
std::string PackStrings(const std::string& key, const std::vector<std::string>& strings);
std::vector<std::string> UnpackStrings(const std::string& key, const std::string& text);

/// Empty for an empty text.
std::string TypeNameOf(const std::string& text);

} // namespace PackedArrays
} // namespace LumoGames::Utilities
