/*
 * Creates textures from files, SVG text or bitmaps and makes their levels as late as possible.
 * Loads of the same file with the same options share one texture. Encoded bytes are stored at
 * once, but decoding waits in a deferred future, which a background worker runs after Preload, or
 * else whoever first waits for the levels. New content drops pending levels and raises the
 * version.
 */
#include "engine/render/texture.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/background_workers.hpp"
#include "engine/core/store.hpp"

#include <map>

namespace Engine {
namespace {

struct State {
    // Weak, so the map does not keep textures alive. The options are part of the key because they
    // change the levels that come out.
    std::map<std::pair<std::filesystem::path, TextureOptions>, std::weak_ptr<Texture>> loaded;
    std::vector<std::weak_ptr<Texture>> preloading;
    BackgroundWorkers workers;
    bool preloadingEnabled = false;
};

std::string SourceName(const std::filesystem::path& file) {
    return file.empty() ? "SVG text" : file.string();
}

std::vector<Bitmap> MakeLevels(Bitmap bitmap, bool mipmaps) {
    bitmap.FlipRows();
    // Done before halving, so the hidden colour of fully transparent pixels can't reach the
    // smaller levels.
    bitmap.Premultiply();
    std::vector<Bitmap> levels;
    levels.push_back(std::move(bitmap));
    // Goes on down to a single pixel; a bitmap of one pixel yields just one level.
    while (mipmaps && levels.back().pixels.size() > 1) {
        levels.push_back(levels.back().Halved());
    }
    return levels;
}

} // namespace

TexturePtr Texture::Load(const std::filesystem::path& asset, TextureOptions options) {
    const std::filesystem::path file = Resources::Path(asset).lexically_normal();
    // A new key gets an empty pointer, which then looks the same as a texture that has expired.
    std::weak_ptr<Texture>& shared = Static<State>().loaded[{file, options}];
    TexturePtr texture = shared.lock();
    if (!texture) {
        texture.reset(new Texture(options));
        // Set before SetEncoded, which passes it on as the source name.
        texture->_file = file;
        texture->SetEncoded(Resources::ReadFile(file));
        // Stored last: if reading throws, the entry stays empty and the next Load tries again.
        shared = texture;
    }
    return texture;
}

TexturePtr Texture::FromSvg(std::string text, TextureOptions options) {
    TexturePtr texture(new Texture(options));
    texture->SetEncoded(std::move(text));
    return texture;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, TextureOptions options) {
    TexturePtr texture(new Texture(options));
    texture->_bitmap = std::move(bitmap);
    return texture;
}

void Texture::Reload(const std::filesystem::path& asset) {
    const std::filesystem::path file = Resources::Path(asset).lexically_normal();
    // One file can have several entries, one for each set of options.
    for (const auto& [key, shared] : Static<State>().loaded) {
        if (const TexturePtr texture = shared.lock(); texture && key.first == file) {
            texture->SetEncoded(Resources::ReadFile(file));
        }
    }
}

void Texture::EnablePreloading() {
    Static<State>().preloadingEnabled = true;
}

void Texture::Preload() {
    State& state = Static<State>();
    // The flag is set only once preloading is enabled, so an earlier call doesn't use up the
    // texture's chance.
    if (!state.preloadingEnabled || std::exchange(_wasAskedFor, true)) {
        return;
    }
    state.preloading.push_back(weak_from_this());
    _preloaded = DeferLevels();
    // Waiting on a deferred future runs it on the waiting thread, here a worker. The worker's copy
    // shares the result with `_preloaded`.
    state.workers.Add([levels = _preloaded] { levels.wait(); });
}

TexturePtr Texture::TakePreloaded() {
    std::vector<std::weak_ptr<Texture>>& preloading = Static<State>().preloading;
    // Must come before the search, which uses the locked pointers without a null test.
    std::erase_if(preloading, [](const auto& texture) { return texture.expired(); });
    const auto ready = std::ranges::find_if(preloading, [](const auto& texture) {
        const Levels& levels = texture.lock()->_preloaded;
        // Levels that were taken or dropped are no longer valid and count as ready, so their entry
        // leaves the list. A zero wait does not start a deferred future.
        return !levels.valid() || levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (ready == preloading.end()) {
        return nullptr;
    }
    TexturePtr texture = ready->lock();
    preloading.erase(ready);
    return texture;
}

Bitmap& Texture::Edit() {
    // Pending levels hold a copy of the old pixels.
    _preloaded = {};
    ++_version;
    return _bitmap;
}

Texture::Levels Texture::TakeLevels() {
    _wasAskedFor = true;
    // Takes over work that a worker may have begun, so the picture isn't decoded twice; waiting on
    // it blocks until it is done.
    return _preloaded.valid() ? std::exchange(_preloaded, {}) : DeferLevels();
}

Texture::Levels Texture::DeferLevels() const {
    // Captures copies, so the job never touches the texture and may outlive it.
    auto make = [bitmap = _bitmap, encoded = _encoded, options = _options,
                 source = SourceName(_file)]() mutable {
        return MakeLevels(encoded.empty() ? std::move(bitmap)
                                          : Bitmap::Decode(encoded, options.width, source),
                          options.mipmaps);
    };
    return std::async(std::launch::deferred, std::move(make));
}

void Texture::SetEncoded(std::string bytes) {
    // Known before any decoding, so a sprite can be laid out at once.
    _naturalSize = Bitmap::StatedSize(bytes, SourceName(_file));
    _encoded = std::move(bytes);
    _preloaded = {};
    // Lets the new content be preloaded again.
    _wasAskedFor = false;
    ++_version;
}

} // namespace Engine
