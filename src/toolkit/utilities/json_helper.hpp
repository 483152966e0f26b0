#pragma once

#include "engine/assets/json_reader.hpp"
#include "engine/core/fatal_error.hpp"

namespace LumoGames::Utilities::JsonHelper {

/// Reads a bare JSON array of anything that `JsonReader::As` reads. Throws when the text is none.
template <class T>
std::vector<T> GetJsonArray(const std::string& json) {
    try {
        return Engine::JsonReader::FromText("{ \"array\": " + json + "}", "JSON text")
            .Get<std::vector<T>>("array");
    } catch (const Engine::FatalError& error) {
        // Unlike a broken asset, a bad text is no reason to end the program.
        throw std::invalid_argument(error.what());
    }
}

} // namespace LumoGames::Utilities::JsonHelper
