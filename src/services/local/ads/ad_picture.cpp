/*
 * Turns one of the shipped levels into an ad: the target's silhouette is the sprite, and a
 * material lays the level's stamp and foam colour over it. The level's folder supplies the target,
 * the stamp and the colour.
 */
#include "services/local/ads/ad_picture.hpp"

#include "toolkit/kit/widgets.hpp"
#include "engine/assets/resources.hpp"

namespace Services::Local {

using namespace Engine;

AdPicture AdPicture::Load(int number, int pixels) {
    const JsonReader catalog = Resources::LoadJson("levels/levels.json");
    const auto levels = catalog.As<std::vector<std::string>>();
    if (levels.empty()) {
        catalog.Fail("names no level");
    }
    const int count = static_cast<int>(levels.size());
    // The remainder of a negative number is negative, so the count is added before the second one.
    // With 5 levels, -1 gives (-1 + 5) % 5 = 4, the last level, and 7 gives 2.
    const auto folder = std::filesystem::path("levels") / levels[(number % count + count) % count];
    const TextureOptions options{.width = pixels};
    // A level that is fresh from the editor has no stamp yet.
    const TexturePtr stamp = Resources::Exists(folder / "stamp.svg")
                                 ? Sprite::Load(folder / "stamp.svg", options).texture
                                 : Texture::FromBitmap(Bitmap(IVec2(1)));
    return {
        Sprite::Load(folder / "target.svg", options),
        Material("ad_picture", TransparentState)
            .SetTexture("_StampTex", stamp)
            .SetColor("_FoamColor", Resources::LoadJson(folder / "level.json")["foam"].Get<Color>("color"))};
}

void AdPicture::ShowIn(Image& image) const {
    image.SetSprite(silhouette);
    // An image needs both parts: the sprite gives the shape, the material what fills it.
    image.CustomMaterial() = material;
}

void MakeAdTag(RectTransform& rect) {
    rect.Add<Image>(Kit::Palette().sun, ImageStyle{.radius = rect.Height() * 0.3f});
    Kit::MakeLabel(AddRect(rect, "label").Stretch({8, 0, 8, 0}), "ad_mark",
                   {.size = rect.Height() * 0.62f, .color = Kit::Palette().ink, .wraps = false});
}

} // namespace Services::Local
