#include "game/collections/resources/card_picture.hpp"

#include "game/level/level_files.hpp"
#include "engine/core/fatal_error.hpp"

namespace Collections::Data {
namespace {

using Engine::Texture;

// A page shows nine cards in the frame in which it opens, so their textures are small.
constexpr Engine::TextureOptions OnPage{.width = 224, .mipmaps = false};
// A software renderer would compile the shader anew for a size that is a power of two.
constexpr Engine::TextureOptions Alone{.width = 528, .mipmaps = false};

} // namespace

CardPicture CardPicture::Load(const std::string& level, const std::string& background) {
    const Level::Parameters parameters = Gameplay::LevelFiles::Load(level);
    if (parameters.target.empty() || parameters.stamp.empty()) {
        throw Engine::FatalError(fmt::format("The level \"{}\" has no picture for its card", level));
    }
    return {.foam = parameters.spongeMaterial.color,
            .shape = Texture::Load(parameters.target, OnPage),
            .stamp = Texture::Load(parameters.stamp, OnPage),
            .background = Texture::Load("collections/backgrounds/" + background, OnPage)};
}

CardPicture CardPicture::Enlarged() const {
    return {.foam = foam,
            .shape = Texture::Load(shape->File(), Alone),
            .stamp = Texture::Load(stamp->File(), Alone),
            .background = Texture::Load(background->File(), Alone)};
}

void CardPicture::Preload() const {
    for (const Engine::TexturePtr& texture : {shape, stamp, background}) {
        texture->Preload();
    }
}

} // namespace Collections::Data
