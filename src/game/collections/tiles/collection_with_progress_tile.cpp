/*
 * Joins the face of a collection, a progress slider and a button into one entry. SetCollection
 * passes the model on to the parts and remembers the id, which a tap then reports through Clicked.
 */
#include "game/collections/tiles/collection_with_progress_tile.hpp"

#include "game/screens/slider_with_text.hpp"

namespace CardsCollections::Views {

CollectionWithProgressTile::CollectionWithProgressTile(CollectionTile& tile, SliderWithText& progress,
                                                       Engine::Button& button)
    : _collectionTile(tile), _collectionProgress(progress), _button(button) {
    // Reads `_id` at the time of the tap, so a reused entry reports the collection it shows now.
    button.Clicked.Subscribe(*this, [this] { Clicked.Raise(_id); });
}

void CollectionWithProgressTile::SetCollection(const CollectionModel& model,
                                               const Collections::Data::CollectionResources& resources) {
    _id = model.ID();
    Object().SetName("collection_" + _id);
    // A locked collection can't be tapped and has no slider.
    _button->SetInteractable(!model.IsLocked());
    _collectionProgress->Object().SetActive(!model.IsLocked());
    _collectionProgress->SetProgress(model.OpenedCardsCount(), model.CardsCount());
    _collectionTile->SetCollection(model, resources, true);
}

CollectionWithProgressTile& MakeCollectionWithProgressTile(GameObject& parent) {
    RectTransform& entry = AddRect(parent, "entry");
    // The offset is to the tile's middle: 400 / 2 = 200 below the entry's top, which makes the
    // upper edges meet.
    CollectionTile& tile = MakeCollectionTile(entry, Anchor::Top, {0, -CollectionTile::Size.y / 2});
    SliderWithText& progress = MakeSliderWithText(AddRect(entry, "progress").AcrossBottom(4, 56, 60));
    return entry.Add<CollectionWithProgressTile>(tile, progress, Kit::MakePressable(entry));
}

} // namespace CardsCollections::Views
