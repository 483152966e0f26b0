#pragma once

#include "services/event_parameter.hpp"
#include "engine/core/json.hpp"

/// The data folder's `events.jsonl`: what the local services were sent in this run, a line each.
namespace Services::Local::EventLog {

/// Empties the file of the last run's lines, if this run has not yet done so.
void Open();

/// The line is in the file when this returns. A full disk loses it silently, as a network would.
void Write(std::string_view service, std::string_view name, const EventParameters& parameters = {});
/// For parameters that are more than numbers and texts.
void WriteJson(std::string_view service, std::string_view name, const Json& parameters);

} // namespace Services::Local::EventLog
