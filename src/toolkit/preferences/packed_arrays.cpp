/*
 * Packs arrays into text for storage and unpacks them with checks. The packed bytes begin with one
 * for the array type and are written as Base64. Numbers follow as words, flags as a count and a
 * row of bits, and strings as one length byte each, with their joined text after a bar outside the
 * Base64. Unpacking checks the size before the type, because the type is read from the first byte
 * without a further test.
 */
#include "toolkit/preferences/packed_arrays.hpp"

#include "toolkit/preferences/base64.hpp"

#include <fmt/format.h>
#include <unicode/unistr.h>

#include <array>
#include <span>

namespace LumoGames::Utilities::PackedArrays {
namespace {

using Base64::Bytes;

// The flag bits start after the type byte and the word that holds the count.
constexpr std::size_t FirstFlagByte = 1 + sizeof(Word);
/// A stored count is not trusted with more memory than this takes.
constexpr std::size_t MaxFlagCount = 1 << 20;
// A string's length is stored in a single byte, which can hold no more than this.
constexpr int MaxStringLength = 255;

std::string Name(ArrayType type) {
    // Indexed by the enumerator's value, so the order here must follow ArrayType. A value beyond
    // the list is given as its number.
    constexpr std::array names{"Float",   "Int32",   "Bool",       "String",
                               "Vector2", "Vector3", "Quaternion", "Color"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::to_string(index);
}

Bytes Begin(ArrayType type) {
    return {static_cast<std::uint8_t>(type)};
}

void Append(Bytes& bytes, Word word) {
    // Lowest byte first, whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
    // WordAt reads it back the same way.
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(word >> shift));
    }
}

Word WordAt(const Bytes& bytes, std::size_t at) {
    // The caller must make sure that four bytes are there from `at` on.
    return Word(bytes[at]) | Word(bytes[at + 1]) << 8 | Word(bytes[at + 2]) << 16 | Word(bytes[at + 3]) << 24;
}

void CheckIntact(bool isIntact, const std::string& key) {
    if (!isIntact) {
        throw Error("Corrupt preference file for " + key);
    }
}

void CheckType(const Bytes& bytes, ArrayType type, const std::string& key, const std::string& typeName) {
    if (ArrayType(bytes.front()) != type) {
        throw Error(fmt::format("{} is not a {} array", key, typeName));
    }
}

} // namespace

std::string PackWords(ArrayType type, const std::vector<Word>& words) {
    Bytes bytes = Begin(type);
    for (const Word word : words) {
        Append(bytes, word);
    }
    return Base64::Encode(bytes);
}

std::vector<Word> UnpackWords(const std::string& key, const std::string& text, ArrayType type,
                              std::size_t wordsPerElement) {
    const Bytes bytes = Base64::Decode(text);
    // The type byte is the 1 left over after whole elements. Two elements of three words take 1 +
    // 24 = 25 bytes, and 25 % 12 is 1. An empty array passes with its one byte, while empty text
    // has no bytes and fails.
    CheckIntact(bytes.size() % (wordsPerElement * sizeof(Word)) == 1, key);
    CheckType(bytes, type, key, Name(type));
    std::vector<Word> words;
    for (std::size_t at = 1; at < bytes.size(); at += sizeof(Word)) {
        words.push_back(WordAt(bytes, at));
    }
    return words;
}

std::string PackFlags(const std::string& key, const std::vector<bool>& flags) {
    if (flags.size() > MaxFlagCount) {
        throw Error(fmt::format("Can't save more than {} booleans when setting {}", MaxFlagCount, key));
    }
    Bytes bytes = Begin(ArrayType::Bool);
    Append(bytes, static_cast<Word>(flags.size()));
    // Rounds up to whole bytes, so 10 flags take 2. The new bytes are zero, which the |= below
    // depends on.
    bytes.resize(FirstFlagByte + (flags.size() + 7) / 8);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // Flag 9 goes to bit 1 of the second flag byte, since 9 / 8 is 1 and 9 % 8 is 1.
        bytes[FirstFlagByte + i / 8] |= flags[i] << i % 8;
    }
    return Base64::Encode(bytes);
}

std::vector<bool> UnpackFlags(const std::string& key, const std::string& text) {
    const Bytes bytes = Base64::Decode(text);
    CheckIntact(bytes.size() >= FirstFlagByte, key);
    CheckType(bytes, ArrayType::Bool, key, "boolean");
    // Read without its sign, a negative count is too large as well.
    const Word count = WordAt(bytes, 1);
    CheckIntact(count <= MaxFlagCount, key);
    std::vector<bool> flags(count);
    // Stops at whichever ends first, the count or the bytes; flags without a byte stay false.
    for (std::size_t i = 0; i < count && FirstFlagByte + i / 8 < bytes.size(); ++i) {
        flags[i] = bytes[FirstFlagByte + i / 8] >> i % 8 & 1;
    }
    return flags;
}

std::string PackStrings(const std::string& key, const std::vector<std::string>& strings) {
    Bytes header = Begin(ArrayType::String);
    std::string joined;
    for (const std::string& string : strings) {
        const auto units = icu::UnicodeString::fromUTF8(string);
        // The length counts UTF-16 units, not bytes or visible characters, so a character outside
        // the basic plane counts as two.
        if (units.length() > MaxStringLength) {
            throw Error(fmt::format(
                "Can't save entries longer than {} characters in the string array when setting {}",
                MaxStringLength, key));
        }
        header.push_back(static_cast<std::uint8_t>(units.length()));
        units.toUTF8String(joined);
    }
    // Base64 does not use the bar, so the first bar is the separator even when the strings contain
    // bars themselves.
    return Base64::Encode(header) + "|" + joined;
}

std::vector<std::string> UnpackStrings(const std::string& key, const std::string& text) {
    const std::size_t bar = text.find('|');
    // The header holds at least the type byte, and one byte already takes four Base64 characters.
    CheckIntact(bar != text.npos && bar >= 4, key);
    const Bytes header = Base64::Decode(text.substr(0, bar));
    CheckType(header, ArrayType::String, key, "string");
    // Back to UTF-16, because the stored lengths count its units.
    const auto joined = icu::UnicodeString::fromUTF8(text.substr(bar + 1));
    std::vector<std::string> strings;
    for (int at = 0; const int length : std::span(header).subspan(1)) {
        // Tested before the cut, so a length that runs past the joined text throws instead of
        // giving a shortened string.
        CheckIntact(at + length <= joined.length(), key);
        joined.tempSubString(at, length).toUTF8String(strings.emplace_back());
        at += length;
    }
    return strings;
}

std::string TypeNameOf(const std::string& text) {
    // Without a bar, find gives npos and substr takes the whole text, so this serves the number
    // and flag forms as well as strings.
    const Bytes bytes = Base64::Decode(text.substr(0, text.find('|')));
    return bytes.empty() ? "" : Name(ArrayType(bytes.front()));
}

} // namespace LumoGames::Utilities::PackedArrays
