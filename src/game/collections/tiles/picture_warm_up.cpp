#include "game/collections/tiles/picture_warm_up.hpp"

#include "game/collections/tiles/tile_parts.hpp"

namespace CardsCollections::Views {

void PictureWarmUp::Add(const Engine::TexturePtr& texture) {
    if (_known.insert(texture).second) {
        texture->Preload();
        _waiting.push_back(texture);
    }
}

void PictureWarmUp::Update() {
    // The first is not waited for, so that the cards' shader is compiled while the scene still loads.
    const bool isFirst = _waiting.size() == _known.size();
    const bool isReady = !_waiting.empty() && (isFirst || !_waiting.front()->IsPreloading());
    _speck->SetEnabled(isReady);
    if (isReady) {
        ShowSponge(*_speck, {.shape = _waiting.front(), .stamp = _waiting.front()});
        _waiting.pop_front();
    }
}

PictureWarmUp& MakePictureWarmUp(GameObject& canvas) {
    constexpr float unseen = 0.001f;
    RectTransform& speck = AddRect(canvas, "picture_warm_up").At(Anchor::Center, {0, 0}, Vec2(8));
    Engine::Image& image = MakeArt(speck);
    image.SetAlpha(unseen);
    return speck.Add<PictureWarmUp>(image);
}

} // namespace CardsCollections::Views
