/*
 * Numbers the languages from 0, for use as an index into the names and the engine's codes alike.
 */
#pragma once

#include <array>

/// In the order of their codes in `Engine::Localization::Languages`.
enum class LanguageType {
    English,
    Russian,
    Chinese,
    German,
    Spanish,
    SpanishLatin,
    French,
    Japanese,
    Korean,
    Portuguese,
    PortugueseBrazil,
    Thai,
    Turkish,
};

// Follows the enumerators' order: German is 3, so "German" comes fourth.
inline constexpr std::array LanguageTypeNames{
    "English",  "Russian", "Chinese",    "German",           "Spanish", "SpanishLatin", "French",
    "Japanese", "Korean",  "Portuguese", "PortugueseBrazil", "Thai",    "Turkish"};
