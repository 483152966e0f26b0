#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// Keeps the order of properties, which is part of our formats.
using Json = nlohmann::ordered_json;

} // namespace Engine

using Engine::Json;
