/*
 * Writes each event as a JSON object on a line of its own. `Open` and the writes share one stream
 * in `State`, and constructing it empties the file.
 */
#include "services/local/event_log.hpp"

#include "engine/host/app.hpp"
#include "engine/storage/json_text.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Services::Local::EventLog {
namespace {

struct State {
    std::ofstream file{Engine::App::Current().Settings().dataFolder / "events.jsonl"};
};

Json ToJson(const EventParameter::Value& value) {
    // Converted plainly to a double, 0.1f would be logged as 0.10000000149011612.
    if (const float* number = std::get_if<float>(&value)) {
        return Engine::WidenDecimally(*number);
    }
    return std::visit([](const auto& held) { return Json(held); }, value);
}

} // namespace

void Open() {
    Engine::Static<State>();
}

void Write(std::string_view service, std::string_view name, const EventParameters& parameters) {
    Json object = Json::object();
    for (const EventParameter& parameter : parameters) {
        object[parameter.name] = ToJson(parameter.value);
    }
    WriteJson(service, name, object);
}

void WriteJson(std::string_view service, std::string_view name, const Json& parameters) {
    std::ofstream& file = Engine::Static<State>().file;
    // A failed write leaves the stream in an error state that would swallow all later lines, so
    // each line starts by clearing it.
    file.clear();
    file << Engine::CompactText({{"service", service}, {"name", name}, {"params", parameters}}) << std::endl;
}

} // namespace Services::Local::EventLog
