/*
 * Converts the recorded ways of using a shader to JSON and back, and makes materials with which to
 * draw them ahead of time. The two tables of switches serve both directions, so a name that is
 * written can be read again. A switch that is off is simply not listed.
 */
#include "engine/render/draw_variant.hpp"

#include "engine/assets/json_reader.hpp"
#include "engine/render/texture.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Engine {
namespace {

// Indexed by the value of `BlendMode`, so the names must stand in the order of its enumerators.
constexpr std::array<std::string_view, 2> BlendNames{"opaque", "alpha"};

/// A record's switches, which a file gives as the names of those that are on.
template <class Record>
using Switches = std::initializer_list<std::pair<std::string_view, bool Record::*>>;

constexpr Switches<TextureKind> TextureSwitches{{"mipmaps", &TextureKind::mipmaps},
                                                {"repeat", &TextureKind::repeat},
                                                {"pow2_wide", &TextureKind::powerOfTwoWide},
                                                {"pow2_high", &TextureKind::powerOfTwoHigh}};
constexpr Switches<DrawVariant> StateSwitches{{"multisampled", &DrawVariant::multisampled},
                                              {"depth_test", &DrawVariant::depthTest},
                                              {"depth_write", &DrawVariant::depthWrite}};

template <class Record>
Record ReadSwitches(const JsonReader& names, Switches<Record> switches) {
    // Starts with the defaults of the record, so whatever isn't named keeps them.
    Record record;
    for (const JsonReader& name : names.Items()) {
        const auto found = std::ranges::find(switches, name.As<std::string>(),
                                             [](const auto& entry) { return entry.first; });
        if (found == switches.end()) {
            // `Fail` must not return, since the next step uses the entry that was found.
            name.Fail("is not known");
        }
        record.*found->second = true;
    }
    return record;
}

template <class Record>
Json SwitchedOn(const Record& record, Switches<Record> switches) {
    // Made an array at once, so that a record with all switches off gives [] and not null.
    Json names = Json::array();
    for (const auto& [name, member] : switches) {
        if (record.*member) {
            names.push_back(name);
        }
    }
    return names;
}

Json ToJson(const DrawVariant& variant) {
    Json textures = Json::object();
    for (const auto& [name, kind] : variant.textures) {
        textures[name] = SwitchedOn(kind, TextureSwitches);
    }
    return {{"shader", variant.shader},
            {"blend", BlendNames[static_cast<std::size_t>(variant.blend)]},
            {"state", SwitchedOn(variant, StateSwitches)},
            {"textures", textures}};
}

} // namespace

TextureKind TextureKind::Read(const JsonReader& json) {
    return ReadSwitches(json, TextureSwitches);
}

Material DrawVariant::StandIn() const {
    Material material(shader, {.blend = blend, .depthTest = depthTest, .depthWrite = depthWrite});
    for (const auto& [name, kind] : textures) {
        // `DeviceTexture` tells the kind by the size, so each side is a power of two, 16, or is
        // not, 20. A texture that is only `powerOfTwoWide` becomes 16 by 20.
        Bitmap blank({kind.powerOfTwoWide ? 16 : 20, kind.powerOfTwoHigh ? 16 : 20});
        material.SetTexture(
            name, Texture::FromBitmap(std::move(blank), {.repeat = kind.repeat, .mipmaps = kind.mipmaps}));
    }
    return material;
}

DrawVariant DrawVariant::Read(const JsonReader& json) {
    // Fills only the three switches of the state; the shader, the blend mode and the textures
    // follow below.
    DrawVariant variant = ReadSwitches(json["state"], StateSwitches);
    variant.shader = json.Get<std::string>("shader");
    variant.blend = json["blend"].AsEnum<BlendMode>(BlendNames);
    for (const auto& [name, kind] : json["textures"].Members()) {
        variant.textures[name] = kind.As<TextureKind>();
    }
    return variant;
}

void SaveDrawVariants(const std::set<DrawVariant>& variants, const std::filesystem::path& file) {
    std::string lines;
    for (const DrawVariant& variant : variants) {
        // The comma goes before each line but the first, so that none trails after the last. An
        // empty set still gives a valid empty array.
        lines += (lines.empty() ? "\n  " : ",\n  ") + ToJson(variant).dump();
    }
    // The flush by `std::endl` matters: without it, an error in writing the buffered text might
    // only arise when the stream closes, after this check.
    if (!(std::ofstream(file) << '[' << lines << "\n]" << std::endl)) {
        throw std::runtime_error("Can't write " + file.string());
    }
}

} // namespace Engine
