#include "game/collections/tiles/tile_parts.hpp"

namespace CardsCollections::Views {

RedDotView& MakeRedDot(GameObject& parent) {
    return Kit::MakeDot(parent).Add<RedDotView>();
}

Engine::Image& MakeArt(RectTransform& rect) {
    return rect.Add<Engine::Image>(Engine::Sprite(), Engine::Colors::White,
                                   Engine::ImageStyle{.preserveAspect = false});
}

} // namespace CardsCollections::Views
