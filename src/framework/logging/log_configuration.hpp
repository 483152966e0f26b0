#pragma once

#include "engine/assets/json_reader.hpp"

namespace ExQiv::Logging {

enum class LogLevel { Info = 1, Warning = 2, Error = 4 };

namespace ScriptableObjects {

struct LogConfiguration {
    static constexpr const char* ResourcePath = "ExQiv/Configs/LogConfig";

    /// The sum of the `LogLevel`s that are printed.
    int logLevel = 0;
    /// In UTF-16 units; a longer message is printed in numbered parts.
    int messageMaxLength = 1000;
    bool colorizeMessages = false;
    Color modulesColor = Engine::Colors::Clear;
    Color partsColor = Engine::Colors::Clear;
    std::vector<std::string> ignoreModules;

    static LogConfiguration Read(const Engine::JsonReader& json);
};

} // namespace ScriptableObjects
} // namespace ExQiv::Logging
