#pragma once

#include "game/collections/models/collections_model.hpp"
#include "game/collections/resources/collections_resources.hpp"
#include "toolkit/kit/buttons.hpp"

namespace CardsCollections::Views {

using Collections::Data::CollectionsResources;
using Models::CardModel;
using Models::CollectionModel;
using Models::CollectionsModel;

/// The mark of a card that has not been looked at.
class RedDotView final : public Engine::Component {
public:
    void SetActive(bool value) { Object().SetActive(value); }
};

/// On the top right corner of `parent`.
RedDotView& MakeRedDot(GameObject& parent);

/// Stretches a picture over `rect`; nothing shows until it is given one.
Engine::Image& MakeArt(RectTransform& rect);

/// Has `image` show the picture's stamped sponge, without its background.
void ShowSponge(Engine::Image& image, const Collections::Data::CardPicture& picture);

} // namespace CardsCollections::Views
