/*
 * Builds the shop window: it lays out one tile for each theme, sizes the dialog to fit them and
 * connects each tile to its own controller. Positions are worked out first, because the dialog's
 * height comes from the last of them. All entries share one layout controller on the dialog's
 * content, and the caption picks its text each time the window opens.
 */
#include "game/skins/shop/skins_shop_panel.hpp"

#include "game/skins/background_skins_manager.hpp"
#include "game/skins/shop/shop_entry_controller.hpp"
#include "game/skins/shop/shop_layout_controller.hpp"
#include "framework/ui/window_root.hpp"
#include "toolkit/kit/dialog.hpp"

namespace {

using namespace Gameplay::Skins;

constexpr Vec2 Gap{28, 34};
// From one tile's centre to the next: 264 + 28 = 292 across and 324 + 34 = 358 down.
constexpr Vec2 Step = ShopTile::Size + Gap;
constexpr float TopMargin = 16;
constexpr float CaptionHeight = 100;

/// The tiles' centres, from the middle of the top edge. Rows of two and of three take turns, as in a
/// honeycomb.
std::vector<Vec2> TilePositions(int count) {
    std::vector<Vec2> positions;
    for (int row = 0; std::ssize(positions) < count; ++row) {
        // Even rows take two and odd rows three, cut to what is left. Eight tiles give rows of 2,
        // 3, 2 and 1. A count of zero gives an empty list.
        const int inRow = std::min(2 + row % 2, count - static_cast<int>(positions.size()));
        for (int column = 0; column < inRow; ++column) {
            // Centres each row on its own number of tiles: two stand at -146 and 146, three at
            // -292, 0 and 292, and a single one at 0. The first row's centre is at -16 - 162 =
            // -178, the second's at -536.
            positions.emplace_back((float(column) - float(inRow - 1) / 2) * Step.x,
                                   -TopMargin - ShopTile::Size.y / 2 - float(row) * Step.y);
        }
    }
    return positions;
}

void AddEntry(ShopLayoutController& layout, Vec2 position, const BackgroundSkin& skin,
              BackgroundSkinsManager& skins) {
    RectTransform& rect =
        AddRect(layout.Object(), LowerCaseName(skin.Name())).At(Anchor::Top, position, ShopTile::Size);
    const ShopTile tile = MakeShopTile(rect);
    auto& entry = rect.Add<ShopEntryController>(skins, tile);
    // Comes right after the entry is added, because the entry's OnEnable already uses the theme
    // and the layout.
    entry.Initialize(skin, layout);
    tile.button->Clicked.Subscribe(entry, &ShopEntryController::OnEntryClicked);
}

/// During a trial a choice changes nothing in the scene, which wants a word.
void AddCaption(GameObject& content, SkinsShopPanel& panel, BackgroundSkinsManager& skins) {
    auto& caption = Kit::MakeLabel(AddRect(content, "caption").AcrossBottom(-16, CaptionHeight), "",
                                   {.size = 38, .color = Kit::Palette().ink});
    // Chosen at each opening, since the stage can change between two visits to the shop.
    panel.Opened.Subscribe(caption, [&caption, skins = Ref<BackgroundSkinsManager>(skins)] {
        caption.SetTerm(skins->SkinType() == SkinType::Trial ? "theme_shop_trial_text" : "theme_shop_text");
    });
}

} // namespace

SkinsShopPanel& MakeSkinsShopPanel(Engine::PanelManager& manager, BackgroundSkinsManager& skins) {
    // Entries keep the addresses of these themes, so the list has to stay in place, without
    // growing or moving, for as long as the window is used.
    const std::vector<BackgroundSkin>& themes = skins.BackgroundSkins();
    const std::vector<Vec2> positions = TilePositions(static_cast<int>(themes.size()));
    // The width is that of a full row of three, 3 * 292 - 28 = 848, even if there are fewer tiles.
    // With five themes the last centre is at -536, so the height is 162 + 536 + 100 + 10 = 808.
    // The list must hold at least one theme, as back() needs an element.
    const Vec2 size(3 * Step.x - Gap.x, ShopTile::Size.y / 2 - positions.back().y + CaptionHeight + 10);
    RectTransform& root = ExQiv::UI::MakeWindowRoot("theme_shop", Kit::SortOrder::Windows);
    const Kit::PopupFrame popup =
        Kit::MakeDialog(root, {.titleTerm = "theme_shop_title", .contentSize = size});
    auto& panel = root.Add<SkinsShopPanel>(manager);
    popup.close->Clicked.Subscribe(panel, &SkinsShopPanel::Close);

    auto& layout = popup.content.Add<ShopLayoutController>(root);
    for (std::size_t i = 0; i < themes.size(); ++i) {
        AddEntry(layout, positions[i], themes[i], skins);
    }
    AddCaption(popup.content, panel, skins);
    return panel;
}
