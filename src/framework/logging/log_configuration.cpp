/*
 * Builds the log configuration from JSON and checks its length limit.
 */
#include "framework/logging/log_configuration.hpp"

namespace ExQiv::Logging::ScriptableObjects {

LogConfiguration LogConfiguration::Read(const Engine::JsonReader& json) {
    // The member initializers in the struct are the one source of fallback values, so a changed
    // default needs no change here.
    const LogConfiguration defaults;
    LogConfiguration configuration{
        .logLevel = json.Get("log_level", defaults.logLevel),
        .messageMaxLength = json.Get("message_max_length", defaults.messageMaxLength),
        .colorizeMessages = json.Get("colorize_messages", defaults.colorizeMessages),
        .modulesColor = json.Get("modules_color", defaults.modulesColor),
        .partsColor = json.Get("parts_color", defaults.partsColor),
        .ignoreModules = json.Get("ignore_modules", defaults.ignoreModules),
    };
    // The check needs the finished value, so it also covers the fallback; 0 and negative limits
    // are reported under their own key.
    if (configuration.messageMaxLength < 1) {
        json["message_max_length"].Fail("must be at least 1");
    }
    return configuration;
}

} // namespace ExQiv::Logging::ScriptableObjects
