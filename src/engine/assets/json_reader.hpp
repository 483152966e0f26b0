#pragma once

#include "engine/core/color.hpp"
#include "engine/core/json.hpp"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// One value of a designer's JSON file. Whatever is missing or of the wrong kind throws a `FatalError`
/// that names the file and the field.
///
/// `As` reads numbers, booleans, texts, vectors ([x, y]), colours ("#RRGGBB[AA]"), `std::vector`s of those,
/// and any record with a `static T Read(const JsonReader&)`.
class JsonReader final {
public:
    static JsonReader FromFile(const std::filesystem::path& file);
    /// `source` stands for the file in error messages.
    static JsonReader FromText(std::string_view text, std::string source);

    bool Has(std::string_view field) const;
    JsonReader operator[](std::string_view field) const;
    std::vector<JsonReader> Items() const;
    std::vector<std::pair<std::string, JsonReader>> Members() const;
    const Json& Value() const { return *_value; }

    template <class T>
    T As() const {
        if constexpr (requires { T::Read(*this); }) {
            return T::Read(*this);
        } else {
            T value{};
            ReadInto(value);
            return value;
        }
    }

    template <class T>
    T Get(std::string_view field) const {
        return (*this)[field].As<T>();
    }

    template <class T>
    T Get(std::string_view field, T fallback) const {
        return Has(field) ? Get<T>(field) : std::move(fallback);
    }

    /// The enumerator whose value is the position of this text in `names`.
    template <class Enum, class Names = std::initializer_list<std::string_view>>
    Enum AsEnum(const Names& names) const {
        return static_cast<Enum>(IndexIn({std::begin(names), std::end(names)}));
    }

    /// Rejects this value for a reason of the caller's own.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonReader(std::shared_ptr<const Json> value, std::string source, std::string path);

    JsonReader Descend(const Json& value, std::string path) const;
    int IndexIn(const std::vector<std::string_view>& names) const;
    void ReadNumbers(float* numbers, std::size_t count) const;

    void ReadInto(bool& value) const;
    void ReadInto(int& value) const;
    void ReadInto(std::int64_t& value) const;
    void ReadInto(float& value) const;
    void ReadInto(double& value) const;
    void ReadInto(std::string& value) const;
    void ReadInto(Color& value) const;

    template <glm::length_t Length>
    void ReadInto(glm::vec<Length, float>& value) const {
        ReadNumbers(&value[0], Length);
    }

    template <class T>
    void ReadInto(std::vector<T>& values) const {
        for (const JsonReader& item : Items()) {
            values.push_back(item.As<T>());
        }
    }

    /// Keeps the whole document alive.
    std::shared_ptr<const Json> _value;
    std::string _source;
    std::string _path;
};

} // namespace Engine
