/*
 * Translates a level's parameters to JSON text and back. `Read` refuses unknown fields, then fills
 * the parameters and lets optional fields fall back on the structs' initial values. `Write`
 * collects finished pieces of text in `Fields` and leaves out values equal to those same defaults.
 * The two sides therefore have to agree on names, defaults and the order of enum names.
 */
#include "game/level/level_json.hpp"

#include "engine/deform/dent_field.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Gameplay::LevelJson {
namespace {

using Engine::JsonReader;

// The order is that of `GameMode`, because `Write` uses the enum's value as the index: Stretch is
// 0 and finds "stretch". A new mode needs its name at the matching position, or `at` throws.
constexpr auto ModeNames = std::to_array<std::string_view>({"stretch", "cut"});

/// A misspelt optional field would otherwise be ignored, and lost at the next save.
void AllowOnly(const JsonReader& json, std::initializer_list<std::string_view> fields) {
    for (const auto& [name, value] : json.Members()) {
        if (std::ranges::find(fields, name) == fields.end()) {
            value.Fail(fmt::format("is not one of {}", fmt::join(fields, ", ")));
        }
    }
}

// Both ends are allowed: with 100 as `most`, 100 passes and 101 fails. `fallback` and `most` must
// have the same type, since `T` is deduced from both.
template <class T>
T InRange(const JsonReader& json, std::string_view field, T fallback, T most) {
    const T value = json.Get(field, fallback);
    if (value < 0 || value > most) {
        json[field].Fail(fmt::format("must lie between 0 and {}", most));
    }
    return value;
}

Level::SpongeMaterial ReadFoam(const JsonReader& json) {
    AllowOnly(json, {"color", "gloss", "pores", "creases"});
    // `FoamText` compares with these same initial values, so a field it left out reads back
    // unchanged. Changing a default changes each stored level that omits the field.
    const Level::SpongeMaterial defaults;
    return {json.Get<Color>("color"), json.Get("gloss", defaults.glossiness),
            json.Get("pores", defaults.normalMapMultiplier),
            json.Get("creases", defaults.vertexColorMultiplier)};
}

Level::BandMaterial ReadRubber(const JsonReader& json) {
    AllowOnly(json, {"dark", "light", "gloss", "opacity"});
    const Level::BandMaterial defaults;
    return {json.Get<Color>("dark"), json.Get<Color>("light"), json.Get("gloss", defaults.glossiness),
            json.Get("opacity", defaults.ditherOpacity)};
}

NodesPair ReadPair(const JsonReader& json, int index) {
    AllowOnly(json, {"from", "to", "cut"});
    const auto node = [&](std::string_view field) {
        const Vec2 point = json.Get<Vec2>(field);
        // The file's second number is the world's z, as the height is fixed: `[1, 2]` becomes (1,
        // `NodeHeight`, 2). `Text(Vec3)` drops the height again.
        return Vec3(point.x, NodeHeight, point.y);
    };
    return {index, node("from"), node("to"), json.Get("cut", false) ? NodeType::Cut : NodeType::Form};
}

std::string Text(std::string_view text) {
    // The result is quoted and escaped. Invalid UTF-8 is replaced, where the library's default
    // handler would throw.
    return Engine::Json(text).dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

std::string Text(Color color) {
    const std::string digits = color.ToHexRgba();
    // An opaque colour loses its alpha digits: FFC53DFF is written as "#FFC53D", while 3B2A4A55
    // keeps all eight.
    return Text("#" + (digits.ends_with("FF") ? color.ToHexRgb() : digits));
}

// Without the constraint this template would match a `std::string` better than the `string_view`
// overload does, and a title would be written without its quotes.
template <class Number>
    requires std::is_arithmetic_v<Number>
std::string Text(Number number) {
    // Adding zero turns -0 into 0, which is what a reader would make of it.
    return fmt::to_string(number + Number{});
}

std::string Text(Vec3 node) {
    return fmt::format("[{}, {}]", Text(node.x), Text(node.z));
}

/// The members of one JSON object, in the order in which they are added.
class Fields final {
public:
    // Takes a value that is JSON already, such as a nested object, and adds it as it stands.
    Fields& AddText(std::string_view name, const std::string& text) {
        _fields.push_back(fmt::format("\"{}\": {}", name, text));
        return *this;
    }
    Fields& Add(std::string_view name, const auto& value) { return AddText(name, Text(value)); }
    // The comparison is exact, so a gloss of 0.21 is written where 0.2 is usual.
    Fields& AddUnless(std::string_view name, const auto& value, const auto& usual) {
        return value == usual ? *this : Add(name, value);
    }

    // Doubled braces are fmt's way to print one, so two fields give `{"from": [0, 1], "to": [2,
    // 3]}`.
    std::string OnOneLine() const { return fmt::format("{{{}}}", fmt::join(_fields, ", ")); }
    std::string AsFile() const { return fmt::format("{{\n  {}\n}}\n", fmt::join(_fields, ",\n  ")); }

private:
    std::vector<std::string> _fields;
};

std::string FoamText(const Level::SpongeMaterial& foam) {
    const Level::SpongeMaterial defaults;
    return Fields()
        .Add("color", foam.color)
        .AddUnless("gloss", foam.glossiness, defaults.glossiness)
        .AddUnless("pores", foam.normalMapMultiplier, defaults.normalMapMultiplier)
        .AddUnless("creases", foam.vertexColorMultiplier, defaults.vertexColorMultiplier)
        .OnOneLine();
}

std::string RubberText(const Level::BandMaterial& rubber) {
    const Level::BandMaterial defaults;
    return Fields()
        .Add("dark", rubber.darkColor)
        .Add("light", rubber.lightColor)
        .AddUnless("gloss", rubber.glossiness, defaults.glossiness)
        .AddUnless("opacity", rubber.ditherOpacity, defaults.ditherOpacity)
        .OnOneLine();
}

std::string PairsText(const std::vector<NodesPair>& pairs) {
    std::vector<std::string> lines;
    for (const NodesPair& pair : pairs) {
        Fields fields;
        fields.Add("from", pair.firstPosition).Add("to", pair.secondPosition);
        // `ReadPair` takes a missing `cut` as false, so Form pairs need no field.
        if (pair.nodeType == NodeType::Cut) {
            fields.AddText("cut", "true");
        }
        // Each line brings its own break and indent, so the join adds only commas and an empty
        // list still ends as valid JSON.
        lines.push_back("\n    " + fields.OnOneLine());
    }
    return fmt::format("[{}\n  ]", fmt::join(lines, ","));
}

} // namespace

Level::Parameters Read(const JsonReader& json) {
    // A field that `Write` can emit must be listed here too, or a saved level would not load.
    AllowOnly(json, {"title", "mode", "shape", "squeeze", "foam", "rubber", "shadow", "hint_line",
                     "stamp_shadow", "bands_count", "bands"});
    Level::Parameters level;
    level.title = json.Get<std::string>("title");
    level.gameMode = json["mode"].AsEnum<GameMode>(ModeNames);
    level.spongeType = json["shape"].AsEnum<Sponges::SpongeTypes>(Sponges::SpongeTypeNames);
    // The field is required although `InRange` takes a fallback: the inner `Get` has none and runs
    // first.
    level.squeezeFactor = InRange(json, "squeeze", json.Get<float>("squeeze"), Engine::Dent::MostPinch);
    level.spongeMaterial = ReadFoam(json["foam"]);
    level.bandMaterial = ReadRubber(json["rubber"]);
    level.shadowColor = json.Get("shadow", level.shadowColor);
    level.hintLineColor = json.Get("hint_line", level.hintLineColor);
    level.shadowStampOpacity = InRange(json, "stamp_shadow", level.shadowStampOpacity, 100);
    for (const JsonReader& band : json["bands"].Items()) {
        // The size before the push is the pair's index, so the first band gets 0 and the second 1.
        level.nodesPairs.push_back(ReadPair(band, static_cast<int>(level.nodesPairs.size())));
    }
    // This has to follow the loop, because the default is the number of bands read: 4 bands and no
    // `bands_count` give 4.
    level.bandsCount = json.Get("bands_count", static_cast<int>(level.nodesPairs.size()));
    return level;
}

std::string Write(const Level::Parameters& level) {
    // `bands_count` is the exception to these defaults. It is compared with the number of pairs,
    // as in `Read`: with 4 pairs, a count of 4 is left out and 3 is written.
    const Level::Parameters defaults;
    return Fields()
        .Add("title", level.title)
        .Add("mode", ModeNames.at(static_cast<std::size_t>(level.gameMode)))
        .Add("shape", Sponges::SpongeTypeNames.at(static_cast<std::size_t>(level.spongeType)))
        .Add("squeeze", level.squeezeFactor)
        .AddText("foam", FoamText(level.spongeMaterial))
        .AddText("rubber", RubberText(level.bandMaterial))
        .AddUnless("shadow", level.shadowColor, defaults.shadowColor)
        .AddUnless("hint_line", level.hintLineColor, defaults.hintLineColor)
        .AddUnless("stamp_shadow", level.shadowStampOpacity, defaults.shadowStampOpacity)
        .AddUnless("bands_count", level.bandsCount, std::ssize(level.nodesPairs))
        .AddText("bands", PairsText(level.nodesPairs))
        .AsFile();
}

} // namespace Gameplay::LevelJson
