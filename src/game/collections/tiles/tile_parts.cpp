/*
 * Makes the small pieces that the tiles share: the red dot, the plain picture and the sponge drawn
 * from two textures.
 */
#include "game/collections/tiles/tile_parts.hpp"

namespace CardsCollections::Views {

RedDotView& MakeRedDot(GameObject& parent) {
    return Kit::MakeDot(parent).Add<RedDotView>();
}

Engine::Image& MakeArt(RectTransform& rect) {
    // Without the aspect kept, the picture takes the full shape of `rect`, so callers choose the
    // proportions through the rectangle.
    return rect.Add<Engine::Image>(Engine::Sprite(), Engine::Colors::White,
                                   Engine::ImageStyle{.preserveAspect = false});
}

void ShowSponge(Engine::Image& image, const Collections::Data::CardPicture& picture) {
    image.SetSprite({picture.stamp});
    // Each call builds a material of its own, because the shape and the foam colour differ from
    // card to card.
    image.CustomMaterial() = Engine::Material("card_picture", Engine::TransparentState)
                                 .SetTexture("_ShapeTex", picture.shape)
                                 .SetVector("_Foam", picture.foam.ToVec4())
                                 .SetVector("_Ink", Kit::Palette().ink.ToVec4());
}

} // namespace CardsCollections::Views
