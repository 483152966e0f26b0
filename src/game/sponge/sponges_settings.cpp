/*
 * Reads the list of sponge shapes from JSON and looks them up by type. The settings are loaded
 * when `LoadedSettings` is constructed, and `Instance` hands out a reference to that copy.
 */
#include "game/sponge/sponges_settings.hpp"

#include "game/sponge/shape_outline.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/store.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Gameplay {
namespace {

struct LoadedSettings {
    SpongesSettings settings = Engine::Resources::Load<SpongesSettings>("sponges/sponges.json");
};

Sponge::Parameters ReadShape(const Engine::JsonReader& shape, const Engine::JsonReader& usualCameras) {
    // A shape's own camera position wins over the shared one. The shared one is an argument, so it
    // is read even when the shape overrides it.
    const auto camera = [&](std::string_view name) { return shape.Get(name, usualCameras.Get<Vec3>(name)); };
    return {
        .spongeType = shape["type"].AsEnum<Sponges::SpongeTypes>(Sponges::SpongeTypeNames),
        .outline = ReadShapeOutline(shape),
        .gameplayCameraStartPosition = camera("gameplay_start"),
        .environmentCameraStartPosition = camera("environment_start"),
        .environmentCameraFinalPosition = camera("environment_final"),
    };
}

} // namespace

const SpongesSettings& SpongesSettings::Instance() {
    return Engine::Static<LoadedSettings>().settings;
}

SpongesSettings SpongesSettings::Read(const Engine::JsonReader& json) {
    SpongesSettings settings;
    // Keeps the order of the file, which decides the winner when two entries have the same type.
    for (const Engine::JsonReader& shape : json["shapes"].Items()) {
        settings.sponges.push_back(ReadShape(shape, json["cameras"]));
    }
    return settings;
}

// The result points into `sponges`, so it is valid only until that vector changes.
const Sponge::Parameters& SpongesSettings::GetSpongeParameters(Sponges::SpongeTypes spongeType) const {
    const auto found = std::ranges::find(sponges, spongeType, &Sponge::Parameters::spongeType);
    if (found == sponges.end()) {
        throw std::out_of_range(fmt::format("There is no sponge of shape {}.", static_cast<int>(spongeType)));
    }
    return *found;
}

} // namespace Gameplay
