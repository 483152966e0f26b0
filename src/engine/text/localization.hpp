#pragma once

#include "engine/core/event.hpp"

#include <fmt/format.h>

#include <array>
#include <map>
#include <string>
#include <string_view>

/// The texts that a player reads. `assets/locales/<code>.json` maps each term to its text in one language;
/// what a language lacks is taken from English.
namespace Engine::Localization {

/// Of the variants of one language, the one that stands for it comes first.
inline constexpr std::array<std::string_view, 13> Languages{
    "en", "ru", "zh-CN", "de", "es", "es-US", "fr-FR", "ja", "ko", "pt", "pt-BR", "th", "tr"};

/// Values by the names that stand in braces in a text: "LEVEL" for "{LEVEL}", "0" for "{0}".
using Parameters = std::map<std::string, std::string>;

/// One of `Languages`. At first the app's setting, else the system's language, else English.
const std::string& Language();
/// Takes the nearest of `Languages` ("de_AT" is "de"), or else English.
void SetLanguage(std::string_view code);
Event<>& LanguageChanged();

/// An unknown term is logged and stands for itself.
std::string Get(const std::string& term, const Parameters& parameters = {});

/// The text of `term` with "{0}" filled in.
template <class T>
std::string Format(const std::string& term, const T& argument) {
    return Get(term, {{"0", fmt::to_string(argument)}});
}

} // namespace Engine::Localization
