#pragma once

#include "game/skins/background_skin_name.hpp"
#include "game/skins/skin_type.hpp"
#include "framework/io/data_block.hpp"

#include <optional>
#include <vector>

namespace Gameplay::IO {

/// What the player has of one theme.
struct SkinInfo {
    Skins::BackgroundSkinName name = Skins::BackgroundSkinName::Basic;
    /// Owned, so that it can be selected.
    bool isPurchased = false;
    /// Not earned yet. A theme that is neither locked nor owned is for sale in the shop.
    bool isLocked = true;
    bool isNeverSelected = true;

    void Describe(JsonFields& field);
};

/// The flags of a `SkinInfo` that are to be written.
struct SkinInfoChange {
    std::optional<bool> isPurchased;
    std::optional<bool> isLocked;
    std::optional<bool> isNeverSelected;
};

/// How far the player has come with the themes.
class SkinsData final : public ExQiv::IO::DataBlock {
public:
    /// Begins as older versions left the themes in the preference store.
    SkinsData();

    /// The saved block.
    static SkinsData& Get();

    void Describe(JsonFields& field) override;
    /// Leaves one record for each theme, in their order, and a count that is not negative.
    void Repair();

    // Both throw for a theme without a record.
    void SetSkinInfo(Skins::BackgroundSkinName name, const SkinInfoChange& change);
    SkinInfo& GetSkinInfo(Skins::BackgroundSkinName name);

    /// The theme in the scene.
    std::optional<Skins::BackgroundSkinName> selectedSkinName;
    /// The theme that is being earned or tried; none once the order is used up.
    std::optional<Skins::BackgroundSkinName> targetSkinName;
    /// The theme to return to after a trial.
    Skins::BackgroundSkinName previousSkinName = Skins::BackgroundSkinName::Basic;
    int stageLevelsCompleted = 0;
    Skins::SkinType skinType = Skins::SkinType::Main;
    std::vector<SkinInfo> skinsInfo;
};

} // namespace Gameplay::IO
