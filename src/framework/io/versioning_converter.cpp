/*
 * Stores blocks as JSON and reads them back, bringing older data up to date on the way. Writing
 * stamps a versioned block's JSON with its current version. Reading compares that stamp with the
 * block's version, lets the migration steps alter the JSON, and only then hands the result to the
 * block's own field description.
 */
#include "framework/io/versioning_converter.hpp"

#include "engine/core/type_name.hpp"
#include "engine/storage/json_text.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ExQiv::IO::Versioning {
namespace {

constexpr const char* VersionProperty = "JsonVersion";

struct StoredVersion {
    std::uint32_t number = 0;

    void Describe(JsonFields& field) { field(VersionProperty, number); }
};

} // namespace

Json VersioningConverter::WriteJson(const DataBlock& block) const {
    Json json;
    IO::WriteJson(json, block);
    if (CanConvert(block)) {
        json[VersionProperty] = block.Version().current;
    }
    return json;
}

void VersioningConverter::ReadJson(Json stored, DataBlock& block, const std::string& source) const {
    if (CanConvert(block)) {
        // Must come before the text is made below, because the steps change `stored` in place.
        Migrate(stored, block, source);
    }
    JsonParts::ReadText(Engine::CompactText(stored), source, [&](const Engine::JsonReader& json) {
        JsonFields fields(json);
        block.Describe(fields);
    });
}

void VersioningConverter::Migrate(Json& stored, const DataBlock& block, const std::string& source) const {
    const DataVersion version = block.Version();
    const auto from = Deserialize<StoredVersion>(Engine::CompactText(stored), source).number;
    // Steps are numbered by the version they lead to: from 2 to a current 4, steps 3 and 4 run in
    // that order.
    for (std::uint32_t reached = from; reached < version.current; ++reached) {
        if (const auto step = version.migrations.find(reached + 1); step != version.migrations.end()) {
            step->second(stored);
        } else if (_handling == MissingStepHandling::ThrowException) {
            throw MigrationException(fmt::format("Migration method Migrate_{} not found in {}", reached + 1,
                                                 Engine::ShortTypeName(typeid(block))));
        }
    }
}

} // namespace ExQiv::IO::Versioning
