#include "game/stage/backdrop_art.hpp"

#include "engine/assets/resources.hpp"
#include "engine/host/app.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/placement.hpp"

#include <algorithm>
#include <deque>

namespace Gameplay {
namespace {

using Engine::Texture;
using Engine::TexturePtr;

constexpr float SurfaceOverscan = 1.3f;
constexpr int WidestPicture = 2048;
/// Pictures are drawn in steps of this many pixels, so that a slightly resized window keeps them.
constexpr int WidthStep = 32;
/// The theme in use, the one before and one that is coming.
constexpr std::size_t KeptThemes = 3;

/// The most recently loaded first. While it holds a texture, loading that again finds it decoded.
struct RecentArt {
    std::deque<std::pair<std::filesystem::path, std::shared_ptr<const BackdropArt>>> themes;
};

Vec2 ScreenPixels() {
    return Engine::App::Current().GetHost().ScreenSize();
}

/// Drawn about as large as it is shown, a picture needs no mipmaps, which are dear to sample.
TexturePtr LoadPicture(const std::filesystem::path& asset, float shownPixels) {
    const int width = static_cast<int>(std::ceil(shownPixels / WidthStep)) * WidthStep;
    return Texture::Load(asset, {.width = std::clamp(width, WidthStep, WidestPicture), .mipmaps = false});
}

TexturePtr LoadSurface(const std::filesystem::path& asset) {
    return LoadPicture(asset, SurfaceSize(Texture::Load(asset)->NaturalSize(), ScreenPixels()).x);
}

BackdropArt ReadArt(const std::filesystem::path& folder) {
    BackdropArt art{.surfaces = {LoadSurface(folder / "surface_default.svg"),
                                 LoadSurface(folder / "surface_narrow.svg"),
                                 LoadSurface(folder / "surface_wide.svg")}};
    for (const Engine::JsonReader& prop :
         Engine::Resources::LoadJson(folder / "backdrop.json")["props"].Items()) {
        const float width = prop.Get<float>("width");
        art.props.push_back(
            {LoadPicture(folder / prop.Get<std::string>("picture"), width * Engine::UiScale()),
             prop.Get<Vec2>("anchor"), prop.Get<Vec2>("offset"), width, prop.Get("rotation", 0.0f)});
    }
    return art;
}

std::vector<TexturePtr> ShownPictures(const BackdropArt& art) {
    const Vec2 screen = ScreenPixels();
    std::vector<TexturePtr> pictures{art.surfaces.For(screen.x / screen.y)};
    for (const BackdropArt::Prop& prop : art.props) {
        pictures.push_back(prop.picture);
    }
    return pictures;
}

} // namespace

std::shared_ptr<const BackdropArt> BackdropArt::Load(const std::filesystem::path& themeFolder) {
    auto art = std::make_shared<const BackdropArt>(ReadArt(themeFolder));
    for (const TexturePtr& picture : ShownPictures(*art)) {
        picture->Preload();
    }
    auto& recent = Engine::Static<RecentArt>().themes;
    std::erase_if(recent, [&](const auto& theme) { return theme.first == themeFolder; });
    recent.emplace_front(themeFolder, art);
    recent.resize(std::min(recent.size(), KeptThemes));
    return art;
}

Vec2 SurfaceSize(Vec2 naturalSize, Vec2 screen) {
    const Vec2 factors = screen / naturalSize;
    return naturalSize * std::max(factors.x, factors.y) * SurfaceOverscan;
}

} // namespace Gameplay
