/*
 * Maps the rating history to the fields of the save file, fetches the saved block by name and
 * drops three stored keys in the migration to version 1.
 */
#include "framework/rating/rating_data_block.hpp"

#include "framework/io/data_block_names.hpp"
#include "framework/io/saves.hpp"
#include "framework/logging/log.hpp"

#include <nlohmann/json.hpp>

namespace ExQiv::Rating::IO::DataBlocks {
namespace {

void Migrate_1(Json& stored) {
    stored.erase("levels_win_after_last_show");
    stored.erase("levels_lose_after_last_show");
    stored.erase("sessions_played");
}

} // namespace

RatingDataBlock& RatingDataBlock::Get() {
    return Saves::GetOrDefault<RatingDataBlock>(DataBlockNames::CoreRating);
}

void RatingDataBlock::Describe(JsonFields& field) {
    field("is_store_visited", isNativeUIWasUsed);
    field("is_rated_in_custom_ui", isRatedInCustomUI);
    field("impressions_count", impressionsCount);

    // The time travels as text: `field` gets the current value and may replace it, and parsing
    // brings the result back into the member.
    std::string time = LocalTime::ToText(lastShowTime);
    field("last_show_time", time);
    if (const auto parsed = LocalTime::Parse(time)) {
        lastShowTime = *parsed;
    } else {
        // The member keeps the value it had before, so a bad date does not reset it.
        Log::Warning("Rating", "The saved last_show_time is not a date: " + time);
    }
}

ExQiv::IO::DataVersion RatingDataBlock::Version() const {
    return {.current = 1, .migrations = {{1, Migrate_1}}};
}

} // namespace ExQiv::Rating::IO::DataBlocks
