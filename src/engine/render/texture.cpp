#include "engine/render/texture.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/store.hpp"

#include <map>

namespace Engine {
namespace {

struct State {
    std::map<std::pair<std::filesystem::path, TextureOptions>, std::weak_ptr<Texture>> loaded;
    /// Kept apart from the textures, so that dropping a texture never waits for its worker.
    std::vector<std::future<void>> workers;
    bool preloadingEnabled = false;
};

template <class T>
bool IsReady(const std::future<T>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::string SourceName(const std::filesystem::path& file) {
    return file.empty() ? "SVG text" : file.string();
}

} // namespace

TexturePtr Texture::Load(const std::filesystem::path& asset, TextureOptions options) {
    const std::filesystem::path file = Resources::Path(asset).lexically_normal();
    std::weak_ptr<Texture>& shared = Static<State>().loaded[{file, options}];
    TexturePtr texture = shared.lock();
    if (!texture) {
        texture.reset(new Texture(options));
        texture->_file = file;
        texture->SetEncoded(Resources::ReadFile(file));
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
    if (!state.preloadingEnabled || _encoded.empty() || _delivered || _preloaded.valid()) {
        return;
    }
    std::packaged_task decode([bytes = _encoded, width = _options.width, source = SourceName(_file)] {
        return Bitmap::Decode(bytes, width, source);
    });
    _preloaded = decode.get_future();
    std::erase_if(state.workers, IsReady<void>);
    // The worker takes the task along, so that a finished one holds no pixels.
    state.workers.push_back(std::async(std::launch::async, [](auto task) { task(); }, std::move(decode)));
}

bool Texture::IsPreloading() const {
    return _preloaded.valid() && !IsReady(_preloaded);
}

Bitmap& Texture::Edit() {
    ++_version;
    return _bitmap;
}

Bitmap Texture::Pixels() {
    if (_encoded.empty()) {
        return _bitmap;
    }
    _delivered = true;
    return _preloaded.valid() ? _preloaded.get()
                              : Bitmap::Decode(_encoded, _options.width, SourceName(_file));
}

void Texture::SetEncoded(std::string bytes) {
    _naturalSize = Bitmap::StatedSize(bytes, SourceName(_file));
    _encoded = std::move(bytes);
    _preloaded = {};
    _delivered = false;
    ++_version;
}

} // namespace Engine
