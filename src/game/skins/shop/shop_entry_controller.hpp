#pragma once

#include "game/skins/shop/shop_tile.hpp"

#include <memory>

namespace Gameplay {
struct BackdropArt;
}

namespace Gameplay::IO {
struct SkinInfo;
}

class ShopLayoutController;

/// One theme in the shop. A tap selects it if it is owned, buys it with a video if it is unlocked, and
/// otherwise shakes it.
class ShopEntryController final : public Engine::Component {
public:
    ShopEntryController(Gameplay::Skins::BackgroundSkinsManager& skins, ShopTile tile);

    /// Comes before the entry is first enabled.
    void Initialize(const Gameplay::Skins::BackgroundSkin& backgroundSkin, ShopLayoutController& layout);

    void OnEntryClicked();

    Gameplay::IO::SkinInfo& BackgroundSkinInfo() const;
    /// During a trial: whether it is the theme to return to.
    bool IsSkinSelected() const;

    /// Makes it behave as a locked one.
    bool isForceClosed = false;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void Refresh();
    bool IsClosed() const;
    bool WaitsForVideo() const;
    Routine ShowRewarded();
    void SelectSkin();
    void Shake();
    void Pulse();
    void Punch(std::function<void(float)> apply);

    Ref<Gameplay::Skins::BackgroundSkinsManager> _skins;
    ShopTile _tile;
    const Gameplay::Skins::BackgroundSkin* _backgroundSkin = nullptr;
    Ref<ShopLayoutController> _shopLayoutController;
    /// Held while the shop is open, so that choosing the theme costs no frame.
    std::shared_ptr<const Gameplay::BackdropArt> _art;
};
