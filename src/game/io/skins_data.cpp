/*
 * Keeps the player's theme progress and takes its first values from old preference keys. The
 * constructor reads the count, the stage and the three names, then `Repair` builds the list of
 * records. `GetSkinInfo` searches that list by theme, and `SetSkinInfo` changes flags through the
 * reference it returns.
 */
#include "game/io/skins_data.hpp"

#include "framework/io/data_block_names.hpp"
#include "framework/io/describe_leniently.hpp"
#include "framework/io/saves.hpp"
#include "engine/storage/preferences.hpp"

#include <fmt/format.h>

namespace Gameplay::IO {
namespace {

namespace Preferences = Engine::Preferences;
using Skins::BackgroundSkinName;
using Skins::SkinNames;
using Skins::SkinType;

constexpr const char* LegacySelected = "Selected skin name";
constexpr const char* LegacyTarget = "Target skin name";
constexpr const char* LegacyPrevious = "Current skin name";

// The old store held names as text. A text's position in `SkinNames` is its enum value, so both
// must keep the same order: a match at position 2 gives `BackgroundSkinName(2)`. An unknown text
// gives none.
std::optional<BackgroundSkinName> LegacyName(const std::string& key) {
    const auto found = std::ranges::find(SkinNames, Preferences::GetString(key));
    return found == SkinNames.end() ? std::nullopt
                                    : std::optional(BackgroundSkinName(found - SkinNames.begin()));
}

SkinType LegacyStage() {
    const auto stage = SkinType(Preferences::GetInt("Skins: stage", int(SkinType::Main)));
    // The cast takes any stored number, so one outside None to Trial becomes Main. The check
    // relies on these two being the lowest and highest values.
    return stage >= SkinType::None && stage <= SkinType::Trial ? stage : SkinType::Main;
}

SkinInfo DefaultInfo(BackgroundSkinName name) {
    const auto flag = [name](std::string_view suffix, int fallback) {
        // Old flags are integers of which only 1 means true. With no old keys, a theme starts
        // unpurchased, locked and never selected.
        return Preferences::GetInt(fmt::format("EnvironSkin {} {}", ToString(name), suffix), fallback) == 1;
    };
    return {name, flag("purchased", 0), flag("locked", 1), flag("neverSelected", 1)};
}

} // namespace

void SkinInfo::Describe(JsonFields& field) {
    field("name", name);
    field("is_purchased", isPurchased);
    field("is_locked", isLocked);
    field("is_never_selected", isNeverSelected);
}

SkinsData::SkinsData()
    : stageLevelsCompleted(Preferences::GetInt("Skins: completed on stage")), skinType(LegacyStage()) {
    // The names are taken over only when all three keys exist. Otherwise the selected and target
    // themes stay empty and the previous one stays Basic.
    if (std::ranges::all_of(std::array{LegacySelected, LegacyTarget, LegacyPrevious}, Preferences::HasKey)) {
        selectedSkinName = LegacyName(LegacySelected);
        targetSkinName = LegacyName(LegacyTarget);
        previousSkinName = LegacyName(LegacyPrevious).value_or(previousSkinName);
    }
    // The list is still empty here, so each record comes from `DefaultInfo`.
    Repair();
}

SkinsData& SkinsData::Get() {
    SkinsData* const found = Saves::Find<SkinsData>(DataBlockNames::SkinsData);
    return found ? *found : Saves::GetOrDefault<SkinsData>(DataBlockNames::SkinsData);
}

void SkinsData::Describe(JsonFields& field) {
    DescribeLeniently(field, "selected_skin_name", selectedSkinName);
    DescribeLeniently(field, "target_skin_name", targetSkinName);
    DescribeLeniently(field, "previous_skin_name", previousSkinName);
    DescribeLeniently(field, "stage_levels_completed", stageLevelsCompleted);
    DescribeLeniently(field, "skin_type", skinType);
    field("skins_info", skinsInfo);
}

void SkinsData::Repair() {
    stageLevelsCompleted = std::max(stageLevelsCompleted, 0);
    // The list is emptied and rebuilt in the order of `SkinNames`. The first record of a theme
    // wins, later duplicates and records of unknown themes drop out, and gaps are filled by
    // `DefaultInfo`. References from `GetSkinInfo` don't outlive this.
    const std::vector<SkinInfo> stored = std::exchange(skinsInfo, {});
    for (std::size_t index = 0; index < SkinNames.size(); ++index) {
        const auto name = BackgroundSkinName(index);
        const auto found = std::ranges::find(stored, name, &SkinInfo::name);
        skinsInfo.push_back(found == stored.end() ? DefaultInfo(name) : *found);
    }
}

void SkinsData::SetSkinInfo(BackgroundSkinName name, const SkinInfoChange& change) {
    SkinInfo& info = GetSkinInfo(name);
    // An empty optional keeps the present flag, so a change that sets only `isLocked` leaves the
    // other two as they were.
    info.isPurchased = change.isPurchased.value_or(info.isPurchased);
    info.isLocked = change.isLocked.value_or(info.isLocked);
    info.isNeverSelected = change.isNeverSelected.value_or(info.isNeverSelected);
}

SkinInfo& SkinsData::GetSkinInfo(BackgroundSkinName name) {
    const auto found = std::ranges::find(skinsInfo, name, &SkinInfo::name);
    if (found == skinsInfo.end()) {
        throw std::logic_error(fmt::format("The theme {} has no record.", Skins::ToString(name)));
    }
    return *found;
}

} // namespace Gameplay::IO
