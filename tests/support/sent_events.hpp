#pragma once

#include "support/temporary_folder.hpp"
#include "engine/core/json.hpp"

#include <nlohmann/json.hpp>

#include <sstream>

/// Reads what the local services were sent, from a data folder's events.jsonl.
namespace SentEvents {

/// Each is {"service", "name", "params"}.
inline std::vector<Json> All(const TemporaryFolder& data) {
    std::vector<Json> events;
    std::istringstream lines(data.Read("events.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        events.push_back(Json::parse(line));
    }
    return events;
}

/// The parameters of those of `events` that have this name and went to this service.
inline std::vector<Json> Of(const std::vector<Json>& events, const std::string& name,
                            const std::string& service) {
    std::vector<Json> parameters;
    for (const Json& event : events) {
        if (event.at("service") == service && event.at("name") == name) {
            parameters.push_back(event.at("params"));
        }
    }
    return parameters;
}

/// One parameter of each.
inline std::vector<Json> Column(const std::vector<Json>& parameters, const std::string& name) {
    std::vector<Json> values;
    for (const Json& each : parameters) {
        values.push_back(each.at(name));
    }
    return values;
}

} // namespace SentEvents
