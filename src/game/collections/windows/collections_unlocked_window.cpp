/*
 * Builds the banner and runs it from opening to closing. The factory assembles the shell, a popup
 * frame, three tiles, a text and an accept button, and the window keeps the tiles and the effect
 * for later. Show fills the tiles, opens the window, plays the effect and then waits for the close
 * that the accept click begins. Initialize must come before Show, which looks up each tile's
 * resources.
 */
#include "game/collections/windows/collections_unlocked_window.hpp"

#include "game/analysis/game_analytics.hpp"
#include "game/collections/tiles/collection_tile.hpp"
#include "game/stage/level_end_fx.hpp"
#include "toolkit/kit/pop_in_animation.hpp"
#include "toolkit/kit/popup_frame.hpp"

namespace CardsCollections::Views {
namespace {

/// One on top of two, which spring up one after the other.
std::vector<Ref<CollectionTile>> MakeShowcase(GameObject& content) {
    struct Place {
        Vec2 position;
        float tilt;
    };
    RectTransform& showcase = AddRect(content, "showcase").AcrossTop(0, 720);
    showcase.Object().SetLocalScale(Vec3(0.84f));
    std::vector<Ref<CollectionTile>> tiles;
    for (const auto [position, tilt] : {Place{{0, 212}, 0}, Place{{-236, -216}, 5}, Place{{236, -216}, -5}}) {
        CollectionTile& tile = MakeCollectionTile(showcase, Anchor::Center, position);
        tile.Object().SetLocalRotation(Engine::Euler({0, 0, tilt}));
        // The count is read before the new tile joins the list, so the second argument comes to
        // 0.15, 0.27 and 0.39 for the top, left and right tiles. The order of the places above is
        // therefore the order of the animation.
        tile.Object().Add<Kit::PopInAnimation>(0.0f, 0.15f + 0.12f * float(tiles.size()));
        tiles.emplace_back(tile);
    }
    return tiles;
}

} // namespace

CollectionsUnlockedWindow::CollectionsUnlockedWindow(WindowShell shell,
                                                     std::vector<Ref<CollectionTile>> collectionsTiles,
                                                     LevelEndFX& fx, Engine::Button& showMeButton)
    : CommonWindow(std::move(shell)), _collectionsTiles(std::move(collectionsTiles)), _fx(fx) {
    // The close begins first, so listeners of OnAccepted find IsOpened() already false, though the
    // window may still be fading.
    CloseOn(showMeButton.Clicked, [this] {
        GameAnalytics::SendCollectionIntro("click");
        OnAccepted.Raise();
    });
}

Routine CollectionsUnlockedWindow::Show(Ref<const CollectionsModel> model) {
    for (std::size_t i = 0; i < _collectionsTiles.size(); ++i) {
        // The remainder repeats collections when there are fewer of them than tiles: two
        // collections fill three tiles as 0, 1, 0. The model must hold at least one, since its
        // count is the divisor.
        const CollectionModel& collection = model->Collections()[i % model->Collections().size()];
        _collectionsTiles[i]->SetCollection(collection, Resources().Collection(collection.ID()), false);
    }
    GameAnalytics::SendCollectionIntro("banner_show");
    Open(true);
    _fx->Play();
    co_await UntilClosed();
}

CollectionsUnlockedWindow& MakeCollectionsUnlockedWindow(GameObject& parent) {
    const WindowShell shell = MakeWindowShell(parent, "collections_banner");
    const Kit::PopupFrame popup = Kit::MakePopupFrame(
        *shell.content,
        {.titleTerm = "collections_unlocked_title", .contentSize = {820, 1090}, .hasCloseButton = false});
    popup.frame.Add<Kit::PopInAnimation>(0.8f);

    const std::vector<Ref<CollectionTile>> tiles = MakeShowcase(popup.content);
    Kit::MakeLabel(AddRect(popup.content, "text").AcrossBottom(176, 170, 20), "collections_unlocked_text");
    RectTransform& accept =
        AddRect(popup.content, "accept").At(Anchor::Bottom, {0, 75}, Kit::Sizes().textButton);
    Engine::Button& showMe = Kit::MakeTextButton(accept, "collections_show_me").button;
    return shell.canvas->Object().Add<CollectionsUnlockedWindow>(
        shell, tiles, MakeLevelEndFX(*shell.content, "celebration"), showMe);
}

} // namespace CardsCollections::Views
