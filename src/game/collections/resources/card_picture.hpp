#pragma once

#include "engine/render/texture.hpp"

namespace Collections::Data {

/// What a card shows: the stamped sponge of a level, before a background.
struct CardPicture {
    Color foam;
    Engine::TexturePtr shape;
    Engine::TexturePtr stamp;
    Engine::TexturePtr background;

    /// The same for the enlarged card. It takes memory only while it is held.
    CardPicture Enlarged() const;
    void Preload() const;

    /// `level` is a folder of assets/levels/, `background` a file of assets/collections/backgrounds/.
    static CardPicture Load(const std::string& level, const std::string& background);
};

} // namespace Collections::Data
