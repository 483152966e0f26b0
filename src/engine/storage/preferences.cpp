#include "engine/storage/preferences.hpp"

#include "engine/core/store.hpp"
#include "engine/storage/data_file.hpp"
#include "engine/storage/json_text.hpp"

#include <nlohmann/json.hpp>

namespace Engine::Preferences {
namespace {

struct State {
    DataFile file{"prefs.json"};
    Json values = file.ReadObject();
};

Json& Values() {
    return Static<State>().values;
}

Json Find(const std::string& key) {
    return Values().value(key, Json());
}

bool FitsInt(const Json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<int>::lowest() && value <= std::numeric_limits<int>::max();
}

bool Save() {
    return Static<State>().file.TryWrite(IndentedText(Values()));
}

bool Set(const std::string& key, Json value) {
    Values()[key] = std::move(value);
    return Save();
}

} // namespace

bool HasKey(const std::string& key) {
    return Values().contains(key);
}

int GetInt(const std::string& key, int fallback) {
    const Json value = Find(key);
    return value.is_number_integer() && FitsInt(value) ? value.get<int>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const Json value = Find(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

bool SetInt(const std::string& key, int value) {
    return Set(key, value);
}

bool SetString(const std::string& key, const std::string& value) {
    return Set(key, value);
}

bool DeleteKey(const std::string& key) {
    Values().erase(key);
    return Save();
}

bool DeleteAll() {
    Values().clear();
    return Save();
}

} // namespace Engine::Preferences
