#pragma once

#include "game/sponge/sponge.hpp"
#include "engine/assets/json_reader.hpp"

#include <vector>

namespace Gameplay {

/// Every sponge shape, from assets/sponges/sponges.json.
struct SpongesSettings {
    std::vector<Sponge::Parameters> sponges;

    /// The running app's settings, read on first use.
    static const SpongesSettings& Instance();
    static SpongesSettings Read(const Engine::JsonReader& json);

    /// The first entry of that shape; throws when there is none.
    const Sponge::Parameters& GetSpongeParameters(Sponges::SpongeTypes spongeType) const;
};

} // namespace Gameplay
