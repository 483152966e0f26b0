/*
 * Holds which levels have which tutorial, and maps the record to and from its JSON fields.
 */
#pragma once

#include "framework/io/json_fields.hpp"

#include <algorithm>
#include <array>
#include <vector>

enum class TutorialType { Scheme, Interactive };

// The unnamed parameter only selects the overload. The names must keep the order of the
// enumerators, with "scheme" first for Scheme.
inline const auto& EnumNames(TutorialType) {
    static constexpr std::array<std::string_view, 2> Names{"scheme", "interactive"};
    return Names;
}

/// The levels that have a tutorial, by their numbers.
struct TutorialConfig {
    static constexpr const char* Key = "game_tutorial_config";

    std::vector<int> schemeLevels;
    std::vector<int> interactableLevels;
    TutorialType tutorialType = TutorialType::Scheme;

    // Only the list is consulted, not tutorialType, so a level may be in both lists; an empty list
    // gives false.
    bool IsInteractable(int levelNumber) const {
        return std::ranges::count(interactableLevels, levelNumber) > 0;
    }
    bool HasScheme(int levelNumber) const { return std::ranges::count(schemeLevels, levelNumber) > 0; }

    void Describe(JsonFields& field) {
        field("schemeLevels", schemeLevels);
        field("interactableLevels", interactableLevels);
        field("tutorialType", tutorialType);
    }
};
