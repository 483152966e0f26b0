/*
 * Keeps references to the parts of a ready-made tile and restyles them for whichever collection it
 * is given. The parts come from MakeCollectionTile, which is the way to get a tile with its
 * layout.
 */
#pragma once

#include "game/collections/tiles/tile_parts.hpp"

namespace CardsCollections::Views {

/// The face of a collection: its picture in a frame, over a ribbon with its name.
class CollectionTile final : public Engine::Component {
public:
    static constexpr Vec2 Size{400, 400};

    struct Parts {
        Ref<Engine::Image> iconFrame;
        Ref<Engine::Image> backgroundGradient;
        Ref<Engine::Image> icon;
        Ref<Engine::Image> lockedIcon;
        // One for each end of the ribbon; ApplyStyle gives them the same colour.
        std::vector<Ref<Engine::Image>> nameBgSides;
        Ref<Engine::Image> nameBgGradient;
        Ref<Engine::LocalizedText> title;
        Ref<RedDotView> redDot;
    };

    explicit CollectionTile(Parts parts) : _parts(std::move(parts)) {}

    // `redDotEnabled` merely permits the dot, which also needs the model to have notifications.
    void SetCollection(const CollectionModel& model, const Collections::Data::CollectionResources& resources,
                       bool redDotEnabled);

private:
    void ApplyStyle(const Collections::Data::CollectionStyleResources& style);

    Parts _parts;
};

CollectionTile& MakeCollectionTile(GameObject& parent, Vec2 anchor, Vec2 position);

} // namespace CardsCollections::Views
