#include "engine/text/localization.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/debug.hpp"
#include "engine/host/app.hpp"

namespace Engine::Localization {
namespace {

constexpr std::string_view English = Languages.front();

std::string_view WithoutRegion(std::string_view code) {
    return code.substr(0, code.find('-'));
}

/// "es-US" is written for all of the Americas, and so for nearly every region but Spain.
bool IsAmericanSpanish(std::string_view code) {
    return code.starts_with("es-") && code != "es-ES";
}

std::optional<std::string_view> Nearest(std::string code) {
    std::ranges::replace(code, '_', '-');
    if (IsAmericanSpanish(code)) {
        code = "es-US";
    }
    auto match = std::ranges::find(Languages, code);
    if (match == Languages.end()) {
        match = std::ranges::find(Languages, WithoutRegion(code), WithoutRegion);
    }
    return match != Languages.end() ? std::optional(*match) : std::nullopt;
}

std::string_view SystemLanguage() {
    for (const std::string& code : App::Current().GetHost().SystemLanguages()) {
        if (const auto match = Nearest(code)) {
            return *match;
        }
    }
    return English;
}

struct State {
    std::string language;
    std::unordered_map<std::string, std::string> texts;
    Event<> changed;

    State() {
        const std::string& chosen = App::Current().Settings().language;
        Load(chosen.empty() ? SystemLanguage() : Nearest(chosen).value_or(English));
    }

    void Load(std::string_view code) {
        language = code;
        texts.clear();
        for (const std::string_view layer : {English, code}) {
            const std::string file = fmt::format("locales/{}.json", layer);
            if (layer == English || Resources::Exists(file)) {
                for (const auto& [term, text] : Resources::LoadJson(file).Members()) {
                    texts[term] = text.As<std::string>();
                }
            }
        }
    }
};

std::string Fill(std::string text, const Parameters& parameters) {
    for (const auto& [name, value] : parameters) {
        const std::string hole = "{" + name + "}";
        for (auto at = text.find(hole); at != std::string::npos; at = text.find(hole, at + value.size())) {
            text.replace(at, hole.size(), value);
        }
    }
    return text;
}

} // namespace

const std::string& Language() {
    return Static<State>().language;
}

void SetLanguage(std::string_view code) {
    State& state = Static<State>();
    if (const std::string_view language = Nearest(std::string(code)).value_or(English);
        language != state.language) {
        state.Load(language);
        state.changed.Raise();
    }
}

Event<>& LanguageChanged() {
    return Static<State>().changed;
}

std::string Get(const std::string& term, const Parameters& parameters) {
    const auto& texts = Static<State>().texts;
    const auto found = texts.find(term);
    if (found == texts.end()) {
        Debug::LogWarning(fmt::format("There is no text for the term \"{}\".", term));
        return term;
    }
    return Fill(found->second, parameters);
}

} // namespace Engine::Localization
