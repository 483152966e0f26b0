#pragma once

#include "engine/core/json.hpp"

#include <string>
#include <vector>

/// A JSON document with one thing wrong.
struct Damage {
    /// For a failure's message.
    std::string description;
    /// The top-level property that is damaged; empty when the whole text is.
    std::string key;
    /// Whether the value is still of the right kind, and so may be obeyed.
    bool isWellFormed = false;
    std::string text;
};

/// Each value in turn missing, null, of other kinds, empty, negative and huge, and the text cut short.
std::vector<Damage> EveryDamageTo(const Json& document);
