#pragma once

#include "engine/core/color.hpp"

#include <cstdint>
#include <string>
#include <vector>

/// More types for the engine's preferences, which hold only ints, floats and strings.
///
/// A setter tells whether the value was stored. A getter gives its default when the key is absent. For a
/// value of the wrong type or length it logs an error and gives an empty array or a neutral value; for one
/// that is not Base64 it throws.
namespace LumoGames::Utilities::PlayerPrefsExtensions {

using Key = const std::string&;

bool HasKey(Key key);
void DeleteAll();

bool SetBool(Key key, bool value);
bool GetBool(Key key, bool defaultValue = false);

/// As two ints, under `key` + "_lowBits" and `key` + "_highBits".
void SetLong(Key key, std::int64_t value);
std::int64_t GetLong(Key key, std::int64_t defaultValue = 0);

// Each of these is a float array.
bool SetVector2(Key key, Vec2 value);
Vec2 GetVector2(Key key, Vec2 defaultValue = Vec2(0));
bool SetVector3(Key key, Vec3 value);
Vec3 GetVector3(Key key, Vec3 defaultValue = Vec3(0));
bool SetQuaternion(Key key, Quat value);
Quat GetQuaternion(Key key, Quat defaultValue = Engine::NoRotation);
bool SetColor(Key key, Color value);
Color GetColor(Key key, Color defaultValue = Engine::Colors::Clear);

/// For the types that are named below. A string of more than 255 UTF-16 units is refused, and so are more
/// than 2^20 booleans.
template <class T>
bool SetArray(Key key, const std::vector<T>& array);

/// The default is `defaultSize` copies of `defaultValue`.
template <class T>
std::vector<T> GetArray(Key key, const T& defaultValue, std::size_t defaultSize);

template <class T>
struct ArrayGetter {
    std::vector<T> operator()(Key key, const T& defaultValue = {}, std::size_t defaultSize = 0) const {
        return GetArray(key, defaultValue, defaultSize);
    }
};

inline constexpr auto SetIntArray = SetArray<int>;
inline constexpr ArrayGetter<int> GetIntArray;
inline constexpr auto SetFloatArray = SetArray<float>;
inline constexpr ArrayGetter<float> GetFloatArray;
inline constexpr auto SetBoolArray = SetArray<bool>;
inline constexpr ArrayGetter<bool> GetBoolArray;
inline constexpr auto SetStringArray = SetArray<std::string>;
inline constexpr ArrayGetter<std::string> GetStringArray;
inline constexpr auto SetVector2Array = SetArray<Vec2>;
inline constexpr ArrayGetter<Vec2> GetVector2Array;
inline constexpr auto SetVector3Array = SetArray<Vec3>;
inline constexpr ArrayGetter<Vec3> GetVector3Array;
inline constexpr auto SetQuaternionArray = SetArray<Quat>;
inline constexpr ArrayGetter<Quat> GetQuaternionArray;
inline constexpr auto SetColorArray = SetArray<Color>;
inline constexpr ArrayGetter<Color> GetColorArray;

/// Logs what kind of array is stored under `key`.
void ShowArrayType(Key key);

} // namespace LumoGames::Utilities::PlayerPrefsExtensions
