/*
 * Turns a designer's JSON into animator states. Read hands each member of the document to
 * ReadState, which fills in the clip and derives its duration, then checks the link to the
 * following state. A fault is thrown through the JsonReader, so a controller comes back complete
 * or not at all.
 */
#include "engine/animation/animator_controller.hpp"

#include "engine/assets/json_reader.hpp"

namespace Engine {
namespace {

AnimatorState ReadState(const std::string& name, const JsonReader& json) {
    AnimatorState state;
    state.name = name;
    state.next = json.Get<std::string>("next", "");
    if (json.Has("curves")) {
        for (const auto& [property, keys] : json["curves"].Members()) {
            state.curves[property] = keys.As<Curve>();
            // Curves that end at 0.4 and 0.25 with an event at 0.6 give a duration of 0.6.
            state.duration = std::max(state.duration, state.curves[property].EndTime());
        }
    }
    if (json.Has("events")) {
        for (const JsonReader& event : json["events"].Items()) {
            state.events.push_back({event.Get<float>("time"), event.Get<std::string>("name")});
            state.duration = std::max(state.duration, state.events.back().time);
        }
    }
    return state;
}

} // namespace

AnimatorController AnimatorController::Read(const JsonReader& json) {
    AnimatorController controller;
    for (const auto& [name, stateJson] : json.Members()) {
        const AnimatorState& state = controller.states[name] = ReadState(name, stateJson);
        // Looks in the JSON and not in `states`, since the next state may be written further down
        // and not be read yet.
        if (!state.next.empty() && !json.Has(state.next)) {
            stateJson["next"].Fail("must name a state");
        }
        if (!state.next.empty() && state.duration <= 0) {
            stateJson.Fail("must take some time before its next state");
        }
    }
    return controller;
}

} // namespace Engine
