/*
 * Reads a vibration's points from JSON and writes them into a text template to make a clip.
 */
#include "framework/vibration/vibration_parameters.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/store.hpp"

#include <fmt/format.h>

namespace ExQiv::Vibration {
namespace {

constexpr std::string_view TemplateAsset = "haptics/nv-pattern-template.txt";
constexpr std::string_view Placeholder = "{amplitude-envelope}";

// Holds the template's text, or nothing if the asset does not exist. `ToClip` works on a copy, so
// the placeholder stays in place for the next clip.
struct ClipTemplate {
    std::optional<std::string> text = Engine::Resources::Exists(TemplateAsset)
                                          ? std::optional(Engine::Resources::LoadText(TemplateAsset))
                                          : std::nullopt;
};

} // namespace

VibrationParameters VibrationParameters::Read(const Engine::JsonReader& json) {
    VibrationParameters parameters{json.Get<std::vector<float>>("time"),
                                   json.Get<std::vector<float>>("amplitude")};
    if (parameters.IsInvalid()) {
        json["amplitude"].Fail("must have one value for each time");
    }
    return parameters;
}

std::optional<std::string> VibrationParameters::ToClip() const {
    std::optional<std::string> clip = Engine::Static<ClipTemplate>().text;
    if (!clip) {
        return std::nullopt;
    }
    std::string points;
    // Parameters not made by `Read` may have lists of unequal length, hence the shorter one. Times
    // 0 and 0.5 with amplitudes 1.5 and 0.2 become `{ "time":0,"amplitude":1},{
    // "time":0.5,"amplitude":0.2}`.
    for (std::size_t i = 0; i < std::min(time.size(), amplitude.size()); ++i) {
        points += fmt::format(R"({}{{ "time":{},"amplitude":{}}})", i > 0 ? "," : "", time[i],
                              Engine::Clamp01(amplitude[i]));
    }
    // A template without the placeholder is returned unchanged.
    if (const std::size_t place = clip->find(Placeholder); place != std::string::npos) {
        clip->replace(place, Placeholder.size(), points);
    }
    return clip;
}

} // namespace ExQiv::Vibration
