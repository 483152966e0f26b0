#pragma once

#include "engine/assets/json_reader.hpp"

#include <functional>
#include <limits>
#include <optional>
#include <span>

namespace ExQiv::IO {

/// A record lists its JSON properties once, in order, for both reading and writing:
///
///     struct HintConfig {
///         int startAmount = 3;
///         std::vector<int> freeLevels;
///
///         void Describe(JsonFields& field) {
///             field("start_amount", startAmount);
///             field("free_levels", freeLevels);
///         }
///     };
///
/// A member is a boolean, a number, a text, an enumeration, another such record, or an optional, vector, set
/// or map of those. Reading leaves a member alone when its property is missing and otherwise replaces it
/// whole; a value of the wrong kind or out of the member's range is an error.
///
/// Enumerations are written as numbers. One that has a function `EnumNames(Enum)` beside it, which gives its
/// names in the order of their values from 0, is checked for range, may also be read by name, and goes by
/// name as the key of a map.
class JsonFields final {
public:
    explicit JsonFields(const Engine::JsonReader& source);
    explicit JsonFields(Json& target);

    template <class T>
    void operator()(std::string_view name, T& member);

private:
    const Engine::JsonReader* _source = nullptr;
    Json* _target = nullptr;
};

/// The steps of `ReadJson` and `WriteJson` that need the whole JSON library.
namespace JsonParts {

using Names = std::span<const std::string_view>;

bool IsNull(const Engine::JsonReader& json);
std::int64_t ReadInteger(const Engine::JsonReader& json, std::int64_t min, std::int64_t max);
std::int64_t ReadEnumerator(const Engine::JsonReader& json, Names names);
/// A property's name as a JSON value: a number where it is one, else a text.
Engine::JsonReader KeyAsValue(const std::string& key);

void Write(Json& json, bool value);
void Write(Json& json, std::int64_t value);
void Write(Json& json, float value);
void Write(Json& json, double value);
void Write(Json& json, const std::string& value);
void MakeList(Json& json);
void MakeObject(Json& json);
Json& AddItem(Json& list);
Json& AddProperty(Json& object, std::string_view name);

void ReadText(std::string_view text, std::string source,
              const std::function<void(const Engine::JsonReader&)>& read);
std::string WriteText(const std::function<void(Json&)>& write);

template <class T>
concept Record = requires(T& record, JsonFields& fields) { record.Describe(fields); };
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Plain = std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string>;
template <class T>
concept NamedEnum = requires(T value) { EnumNames(value); };

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::same_as<Key, std::string>) {
        return key;
    } else if constexpr (NamedEnum<Key>) {
        const auto& names = EnumNames(key);
        const auto index = static_cast<std::size_t>(key);
        return index < std::size(names) ? std::string(names[index]) : std::to_string(index);
    } else {
        return std::to_string(static_cast<std::int64_t>(key));
    }
}

} // namespace JsonParts

/// Reads a record from a designer's file: like all of `JsonReader`, it throws a `FatalError`.
template <class T>
T ReadJson(const Engine::JsonReader& json) {
    using namespace JsonParts;
    T value{};
    if constexpr (Plain<T>) {
        value = json.As<T>();
    } else if constexpr (std::integral<T>) {
        constexpr auto max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), max));
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(ReadEnumerator(json, EnumNames(value)));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadJson<std::underlying_type_t<T>>(json));
    } else if constexpr (Record<T>) {
        JsonFields fields(json);
        value.Describe(fields);
    } else if constexpr (Optional<T>) {
        if (!IsNull(json)) {
            value = ReadJson<typename T::value_type>(json);
        }
    } else if constexpr (Map<T>) {
        for (const auto& [key, item] : json.Members()) {
            if constexpr (std::same_as<typename T::key_type, std::string>) {
                value[key] = ReadJson<typename T::mapped_type>(item);
            } else {
                value[ReadJson<typename T::key_type>(KeyAsValue(key))] =
                    ReadJson<typename T::mapped_type>(item);
            }
        }
    } else {
        for (const Engine::JsonReader& item : json.Items()) {
            value.insert(value.end(), ReadJson<typename T::value_type>(item));
        }
    }
    return value;
}

/// Puts `value` into `json`, which is null before.
template <class T>
void WriteJson(Json& json, const T& value) {
    using namespace JsonParts;
    if constexpr (Plain<T>) {
        Write(json, value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        Write(json, static_cast<std::int64_t>(value));
    } else if constexpr (Record<T>) {
        JsonFields fields(json);
        // Fields that write only look at the members.
        const_cast<T&>(value).Describe(fields);
    } else if constexpr (Optional<T>) {
        if (value) {
            WriteJson(json, *value);
        }
    } else if constexpr (Map<T>) {
        MakeObject(json);
        for (const auto& [key, item] : value) {
            WriteJson(AddProperty(json, KeyText(key)), item);
        }
    } else {
        MakeList(json);
        for (const typename T::value_type& item : value) {
            WriteJson(AddItem(json), item);
        }
    }
}

/// Reads a text from outside the assets. Throws an `Engine::JsonError` that names `source` and the field.
template <class T>
T Deserialize(std::string_view text, std::string source) {
    T value{};
    JsonParts::ReadText(text, std::move(source), [&](const auto& json) { value = ReadJson<T>(json); });
    return value;
}

/// Without indentation.
template <class T>
std::string Serialize(const T& value) {
    return JsonParts::WriteText([&](Json& json) { WriteJson(json, value); });
}

template <class T>
void JsonFields::operator()(std::string_view name, T& member) {
    if (_target) {
        WriteJson(JsonParts::AddProperty(*_target, name), member);
    } else if (_source->Has(name)) {
        member = ReadJson<T>((*_source)[name]);
    }
}

} // namespace ExQiv::IO

using ExQiv::IO::JsonFields;
