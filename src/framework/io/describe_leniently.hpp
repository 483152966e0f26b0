#pragma once

#include "framework/io/json_fields.hpp"
#include "framework/logging/log.hpp"
#include "engine/core/fatal_error.hpp"

namespace ExQiv::IO {

/// Like `field(name, member)`, but a bad stored value is logged and leaves the member as it is. For a value
/// that is not worth the dropping of its block, with all that the player has earned in it.
template <class T>
void DescribeLeniently(JsonFields& field, std::string_view name, T& member) {
    try {
        field(name, member);
    } catch (const Engine::FatalError& error) {
        Log::Error("Persistence", error.what());
    }
}

} // namespace ExQiv::IO
