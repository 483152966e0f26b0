#pragma once

#include "game/collections/tiles/collection_tile.hpp"

class SliderWithText;

namespace CardsCollections::Views {

/// An entry of the list of collections. Its object is named "collection_" and the id.
class CollectionWithProgressTile final : public Engine::Component {
public:
    static constexpr Vec2 Size{420, 476};

    CollectionWithProgressTile(CollectionTile& tile, SliderWithText& progress, Engine::Button& button);

    /// With the collection's id.
    Event<std::string> Clicked;

    void SetCollection(const CollectionModel& model, const Collections::Data::CollectionResources& resources);

private:
    Ref<CollectionTile> _collectionTile;
    Ref<SliderWithText> _collectionProgress;
    Ref<Engine::Button> _button;
    std::string _id;
};

/// It fills `parent`.
CollectionWithProgressTile& MakeCollectionWithProgressTile(GameObject& parent);

} // namespace CardsCollections::Views
