/*
 * Shows the album's list of collections or, while the album is locked, a notice of the levels
 * still to complete for it. Both are faces of one sheet, built once, each with its own canvas;
 * UpdateView enables the one that fits the model and fills only that. Initialize supplies the
 * resources and the menu's style, so it has to run before Show. A tap on an entry leaves the
 * window as CollectionClicked with the collection's id.
 */
#include "game/collections/windows/cards_collections_window.hpp"

#include "game/collections/tiles/album_sheet.hpp"
#include "game/screens/slider_with_text.hpp"
#include "toolkit/kit/pop_in_animation.hpp"
#include "toolkit/kit/popup_frame.hpp"

namespace CardsCollections::Views {
namespace {

// Builds what the locked and the unlocked face have in common. The header's colour is an image on
// the header itself, and the banner is a child of it, so ApplyStyle can set them separately.
CardsCollectionsWindow::Face MakeFace(GameObject& sheet, std::string name) {
    RectTransform& face = AddRect(sheet, std::move(name));
    Engine::Image& ornament = MakeArt(AddRect(face, "ornament").Stretch({24, 40, 24, 286}));
    RectTransform& header = AddHeader(face);
    return {.canvas = face.Add<Engine::Canvas>(),
            .ornament = ornament,
            .headerBackground =
                header.Add<Engine::Image>(Engine::Colors::White, Engine::ImageStyle{.radius = HeaderRadius}),
            .headerBanner = MakeArt(AddRect(header, "banner")),
            .title = MakeHeaderTitle(header)};
}

Engine::LocalizedText& MakeLockedMessage(GameObject& face) {
    RectTransform& well = AddRect(face, "notice").AcrossBottom(110, 250, 90);
    Kit::MakeWell(well);
    // The text has a parameter, "0", which UpdateView fills in when the locked face is shown.
    return Kit::MakeLabel(AddRect(well, "message").Stretch({40, 24, 40, 24}), "collections_locked",
                          {.size = Kit::Sizes().buttonText, .color = Kit::Palette().ink});
}

} // namespace

CardsCollectionsWindow::CardsCollectionsWindow(WindowShell shell, Parts parts, RectTransform& tileRoot,
                                               Engine::Button& closeButton)
    : CommonWindow(std::move(shell)),
      _parts(std::move(parts)),
      _tiles(tileRoot, CollectionWithProgressTile::Size) {
    // Both faces go dark on closing, whichever was up. The UpdateView in Show turns the right one
    // on again.
    CloseOn(closeButton.Clicked, [this] {
        _parts.unlocked.canvas->SetEnabled(false);
        _parts.locked.canvas->SetEnabled(false);
    });
}

void CardsCollectionsWindow::Initialize(const CollectionsResources& resources) {
    // The base class comes first, as it is the one that keeps the resources for later use by
    // Resources().
    CommonWindow::Initialize(resources);
    ApplyStyle(resources.MenuStyle());
}

Routine CardsCollectionsWindow::Show(Ref<const CollectionsModel> model) {
    // Fills the window before it opens, so that no outdated face or count is seen.
    UpdateView(*model);
    Open(true);
    co_await UntilClosed();
}

void CardsCollectionsWindow::UpdateView(const CollectionsModel& model) {
    // The two conditions are opposites, so exactly one face is enabled after each update.
    _parts.unlocked.canvas->SetEnabled(model.Unlocked());
    _parts.locked.canvas->SetEnabled(!model.Unlocked());
    if (model.Unlocked()) {
        UpdateTiles(model.Collections());
    } else {
        _parts.lockedMessage->SetParameter("0", model.Config().completeLevelsToUnlock);
    }
}

void CardsCollectionsWindow::UpdateTiles(const std::vector<CollectionModel>& collections) {
    // Gives each collection a tile before the loop below indexes them. Tiles from earlier updates
    // are reused.
    _tiles.Resize(static_cast<int>(collections.size()),
                  std::bind_front(&CardsCollectionsWindow::AddTile, this));
    int opened = 0;
    int all = 0;
    // Locked collections are listed and counted too, unlike in the window that pages through them.
    for (int index = 0; const CollectionModel& collection : collections) {
        _tiles[index++].SetCollection(collection, Resources().Collection(collection.ID()));
        opened += collection.OpenedCardsCount();
        all += collection.CardsCount();
    }
    // The total covers the whole album: 3 of 9 cards and 5 of 12 make 8 of 21.
    _parts.sliderWithText->SetProgress(opened, all);
}

CollectionWithProgressTile& CardsCollectionsWindow::AddTile(GameObject& cell) {
    CollectionWithProgressTile& tile = MakeCollectionWithProgressTile(cell);
    // Subscribed when the tile is made and not on each update, so one tap raises CollectionClicked
    // once.
    tile.Clicked.Subscribe(*this, [this](const std::string& id) { CollectionClicked.Raise(id); });
    return tile;
}

void CardsCollectionsWindow::ApplyStyle(const Collections::Data::MenuStyleResources& style) {
    _parts.mainBackground->SetColor(style.bgColor);
    _parts.locked.headerBackground->SetColor(style.lockedHeaderBgColor);
    _parts.locked.ornament->SetSprite(style.lockWindowBgOrnament);
    _parts.unlocked.headerBackground->SetColor(style.headerBgColor);
    _parts.unlocked.ornament->SetSprite(style.unlockWindowBgOrnament);
    // The list copies the two faces, but their references still lead to the same objects, so the
    // changes reach the window.
    for (const Face& face : {_parts.locked, _parts.unlocked}) {
        face.headerBanner->SetSprite(style.collectionWindowBanner);
        face.title->SetTerm(style.windowTitle);
        face.title->Label().SetOutlineColor(style.textOutlineColor);
    }
}

CardsCollectionsWindow& MakeCardsCollectionsWindow(GameObject& parent) {
    // Closing empties the sheet at once, which a fade would show.
    const WindowShell shell = MakeWindowShell(parent, "album", Transition::Fade, Transition::Instant);
    RectTransform& sheet = AddSheetRect(*shell.content);
    sheet.Add<Kit::PopInAnimation>(0.88f);

    CardsCollectionsWindow::Parts parts{.mainBackground = MakeSheet(sheet),
                                        .locked = MakeFace(sheet, "locked"),
                                        .unlocked = MakeFace(sheet, "unlocked")};
    // Set afterwards because the message is placed inside the locked face, which has to exist
    // first.
    parts.lockedMessage = MakeLockedMessage(parts.locked.canvas->Object());

    // The total and the tiles are put under the unlocked face, so its canvas hides them along with
    // the rest.
    GameObject& unlocked = parts.unlocked.canvas->Object();
    RectTransform& total = AddRect(unlocked, "total").At(Anchor::Top, {0, -270}, {540, 84});
    Kit::MakePill(total);
    // The margin of 10 leaves the slider 520 by 64 of the pill's 540 by 84.
    parts.sliderWithText = MakeSliderWithText(AddRect(total, "progress").Stretch(Margins::All(10)));
    RectTransform& tiles = AddRect(unlocked, "tiles").Stretch({30, 44, 30, 322});
    return shell.canvas->Object().Add<CardsCollectionsWindow>(shell, parts, tiles,
                                                              Kit::MakeCloseButton(sheet));
}

} // namespace CardsCollections::Views
