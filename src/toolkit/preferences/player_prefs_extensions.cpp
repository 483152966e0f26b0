/*
 * Stores bools, 64-bit integers, vectors, quaternions, colours and arrays through the engine's int
 * and string preferences. An array goes through `SetArray` and `Pack` into one text, and
 * `GetArray` and `Unpack` lead back. A single vector, quaternion or colour becomes a float array
 * of its numbers, so `SetFloats` and `GetFloats` take the same path. `OrLogError` surrounds both
 * directions and turns a `PackedArrays::Error` into a log entry and an empty result.
 */
#include "toolkit/preferences/player_prefs_extensions.hpp"

#include "toolkit/preferences/packed_arrays.hpp"
#include "engine/core/debug.hpp"
#include "engine/storage/preferences.hpp"

#include <array>
#include <bit>

namespace LumoGames::Utilities::PlayerPrefsExtensions {
namespace {

namespace Preferences = Engine::Preferences;
using PackedArrays::Word;

// The general case is `Float`, so an element type without a specialisation below would be labelled
// as floats, and the build would not complain.
template <class T>
constexpr ArrayType TypeOf = ArrayType::Float;
template <>
constexpr ArrayType TypeOf<int> = ArrayType::Int32;
template <>
constexpr ArrayType TypeOf<Vec2> = ArrayType::Vector2;
template <>
constexpr ArrayType TypeOf<Vec3> = ArrayType::Vector3;
template <>
constexpr ArrayType TypeOf<Quat> = ArrayType::Quaternion;
template <>
constexpr ArrayType TypeOf<Color> = ArrayType::Color;

/// The numbers of a `T` in the order of its memory, which is also the order in which they are stored.
template <class T, class Number = Word>
using NumbersOf = std::array<Number, sizeof(T) / sizeof(Number)>;
// The numbers are stored in memory order, and a quaternion can also be laid out with w first. The
// build stops then, as texts that are already stored would be read with their numbers shifted.
static_assert(offsetof(Quat, x) == 0 && offsetof(Quat, w) == 3 * sizeof(float));

/// Takes each run of numbers for a `T`, and leaves out an incomplete one at the end.
template <class T, class Number>
std::vector<T> Assemble(const std::vector<Number>& numbers) {
    std::vector<T> values;
    NumbersOf<T, Number> run;
    // The condition asks for a whole run: seven floats read as `Vec3` give the elements 0 to 2 and
    // 3 to 5, and the seventh is left. For empty input the body isn't entered, so `numbers[0]`
    // isn't touched.
    for (std::size_t at = 0; at + run.size() <= numbers.size(); at += run.size()) {
        std::copy_n(&numbers[at], run.size(), run.begin());
        values.push_back(std::bit_cast<T>(run));
    }
    return values;
}

// The format is chosen at compile time: flags and strings have their own, and any other element is
// copied bit for bit into 32-bit words. Floats so keep their exact value, without rounding through
// decimal text.
template <class T>
std::string Pack(Key key, const std::vector<T>& array) {
    if constexpr (std::same_as<T, bool>) {
        return PackedArrays::PackFlags(key, array);
    } else if constexpr (std::same_as<T, std::string>) {
        return PackedArrays::PackStrings(key, array);
    } else {
        std::vector<Word> words;
        for (const T& element : array) {
            std::ranges::copy(std::bit_cast<NumbersOf<T>>(element), std::back_inserter(words));
        }
        return PackedArrays::PackWords(TypeOf<T>, words);
    }
}

// Must mirror `Pack` branch by branch. For words it also passes the number of words in one
// element, such as 3 for a `Vec3`.
template <class T>
std::vector<T> Unpack(Key key, const std::string& text) {
    if constexpr (std::same_as<T, bool>) {
        return PackedArrays::UnpackFlags(key, text);
    } else if constexpr (std::same_as<T, std::string>) {
        return PackedArrays::UnpackStrings(key, text);
    } else {
        return Assemble<T>(PackedArrays::UnpackWords(key, text, TypeOf<T>, NumbersOf<T>().size()));
    }
}

/// What `attempt` returns; false or nothing, and an error in the log, when it meets a faulty array.
auto OrLogError(auto attempt) -> decltype(attempt()) {
    // Exceptions of other types pass through to the caller.
    try {
        return attempt();
    } catch (const PackedArrays::Error& error) {
        Engine::Debug::LogError(error.what());
        return {};
    }
}

template <class T>
bool SetFloats(Key key, T value) {
    // The text is labelled `Float`, not `Vector3` or the like, so `GetFloatArray` can read it,
    // while `GetVector3Array` asks for another type.
    const auto floats = std::bit_cast<NumbersOf<T, float>>(value);
    return SetFloatArray(key, {floats.begin(), floats.end()});
}

template <class T>
T GetFloats(Key key, T defaultValue, T neutral) {
    // `GetFloatArray` gives an empty array both for an absent key and for a faulty text. Asking
    // first keeps the two apart: the default for the former, `neutral` for the latter.
    if (!HasKey(key)) {
        return defaultValue;
    }
    const std::vector<T> values = Assemble<T>(GetFloatArray(key));
    // Two floats are too few for a `Vec3` and give `neutral`; of six, the first three count.
    return values.empty() ? neutral : values.front();
}

} // namespace

bool HasKey(Key key) {
    return Preferences::HasKey(key);
}

void DeleteAll() {
    Preferences::DeleteAll();
}

bool SetBool(Key key, bool value) {
    return Preferences::SetInt(key, value);
}

bool GetBool(Key key, bool defaultValue) {
    // The default passes through the same comparison as 0 or 1. A stored int other than 1 reads as
    // false.
    return Preferences::GetInt(key, defaultValue) == 1;
}

void SetLong(Key key, std::int64_t value) {
    // The cast keeps the lower 32 bits: 4294967301, which is 2^32 + 5, is stored as 5 here and as
    // 1 in the upper half.
    Preferences::SetInt(key + "_lowBits", static_cast<int>(value));
    Preferences::SetInt(key + "_highBits", static_cast<int>(value >> 32));
}

std::int64_t GetLong(Key key, std::int64_t defaultValue) {
    // The lower half has to be unsigned. As a signed int, a half with its top bit set would be
    // widened with ones and overwrite the upper half in the `|` below.
    const std::uint32_t low = Preferences::GetInt(key + "_lowBits", static_cast<int>(defaultValue));
    const std::int64_t high = Preferences::GetInt(key + "_highBits", static_cast<int>(defaultValue >> 32));
    return high << 32 | low;
}

bool SetVector2(Key key, Vec2 value) {
    return SetFloats(key, value);
}

Vec2 GetVector2(Key key, Vec2 defaultValue) {
    return GetFloats(key, defaultValue, Vec2(0));
}

bool SetVector3(Key key, Vec3 value) {
    return SetFloats(key, value);
}

Vec3 GetVector3(Key key, Vec3 defaultValue) {
    return GetFloats(key, defaultValue, Vec3(0));
}

bool SetQuaternion(Key key, Quat value) {
    return SetFloats(key, value);
}

Quat GetQuaternion(Key key, Quat defaultValue) {
    // The neutral value is no rotation, as four zeros would not be a rotation at all.
    return GetFloats(key, defaultValue, Engine::NoRotation);
}

bool SetColor(Key key, Color value) {
    return SetFloats(key, value);
}

Color GetColor(Key key, Color defaultValue) {
    return GetFloats(key, defaultValue, Engine::Colors::Clear);
}

template <class T>
bool SetArray(Key key, const std::vector<T>& array) {
    // `Pack` runs before `SetString`, so an array that can't be packed leaves the stored text as
    // it was.
    return OrLogError([&] { return Preferences::SetString(key, Pack(key, array)); });
}

template <class T>
std::vector<T> GetArray(Key key, const T& defaultValue, std::size_t defaultSize) {
    if (!HasKey(key)) {
        return std::vector<T>(defaultSize, defaultValue);
    }
    return OrLogError([&] { return Unpack<T>(key, Preferences::GetString(key)); });
}

// The template bodies are visible only in this source file, so other files can link to just these
// types. A new element type needs its pair here, and a `TypeOf` unless it is a float.
template bool SetArray(Key, const std::vector<int>&);
template std::vector<int> GetArray(Key, const int&, std::size_t);
template bool SetArray(Key, const std::vector<float>&);
template std::vector<float> GetArray(Key, const float&, std::size_t);
template bool SetArray(Key, const std::vector<bool>&);
template std::vector<bool> GetArray(Key, const bool&, std::size_t);
template bool SetArray(Key, const std::vector<std::string>&);
template std::vector<std::string> GetArray(Key, const std::string&, std::size_t);
template bool SetArray(Key, const std::vector<Vec2>&);
template std::vector<Vec2> GetArray(Key, const Vec2&, std::size_t);
template bool SetArray(Key, const std::vector<Vec3>&);
template std::vector<Vec3> GetArray(Key, const Vec3&, std::size_t);
template bool SetArray(Key, const std::vector<Quat>&);
template std::vector<Quat> GetArray(Key, const Quat&, std::size_t);
template bool SetArray(Key, const std::vector<Color>&);
template std::vector<Color> GetArray(Key, const Color&, std::size_t);

void ShowArrayType(Key key) {
    // A text without a type name logs nothing.
    if (const std::string name = PackedArrays::TypeNameOf(Preferences::GetString(key)); !name.empty()) {
        Engine::Debug::Log(key + " is a " + name + " array");
    }
}

} // namespace LumoGames::Utilities::PlayerPrefsExtensions
