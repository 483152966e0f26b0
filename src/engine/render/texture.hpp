#pragma once

#include "engine/render/bitmap.hpp"

#include <filesystem>
#include <future>
#include <memory>
#include <string>

namespace Engine {

struct TextureOptions {
    /// The pixels across at which an SVG is drawn; 0 for its own size.
    int width = 0;
    bool repeat = false;
    /// Needed where it is shown at less than half its size. Sampling is much cheaper without.
    bool mipmaps = true;

    auto operator<=>(const TextureOptions&) const = default;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture for shaders, which see it premultiplied, with uv (0, 0) at its bottom left. A file is not
/// decoded before it is drawn or preloaded, so loading costs next to nothing.
class Texture final : public std::enable_shared_from_this<Texture> {
public:
    /// An SVG or PNG under the assets folder, or at an absolute path. Callers share one texture for as long
    /// as any of them holds it. A missing or unreadable file is a `FatalError`.
    static TexturePtr Load(const std::filesystem::path& asset, TextureOptions options = {});
    static TexturePtr FromSvg(std::string text, TextureOptions options = {});
    static TexturePtr FromBitmap(Bitmap bitmap, TextureOptions options = {});

    /// Reads the file of every texture that was loaded from `asset` again.
    static void Reload(const std::filesystem::path& asset);

    /// For whoever draws: without it, as in a test, `Preload` saves itself the work.
    static void EnablePreloading();

    /// The size that the picture states, whatever size it is drawn at.
    Vec2 NaturalSize() const { return _encoded.empty() ? Vec2(_bitmap.size) : _naturalSize; }
    const TextureOptions& Options() const { return _options; }
    /// Empty unless it was loaded.
    const std::filesystem::path& File() const { return _file; }

    /// Has it decoded on a worker thread and then sent to the device between frames, so that its first draw
    /// costs no more than any other.
    void Preload();
    /// For whoever draws: a preloaded texture that is ready to be sent to the device, if there is one.
    static TexturePtr TakePreloaded();

    /// The pixels of a texture that was made from a bitmap, to be changed before the next draw.
    Bitmap& Edit();

    /// The pixels as the device takes them, bottom row first and premultiplied: the picture, then its
    /// mipmaps.
    using Levels = std::shared_future<std::vector<Bitmap>>;
    /// They are worked out when they are read, unless they were preloaded. The texture does not keep them.
    Levels TakeLevels();
    /// Grows with every change.
    int Version() const { return _version; }

private:
    explicit Texture(TextureOptions options) : _options(options) {}

    void SetEncoded(std::string bytes);
    /// Deferred, so that a draw need not wait for its turn with the workers: whoever asks first does the
    /// work.
    Levels DeferLevels() const;

    TextureOptions _options;
    std::filesystem::path _file;
    std::string _encoded;
    Bitmap _bitmap;
    Levels _preloaded;
    Vec2 _naturalSize{0};
    int _version = 0;
    /// Whether this version has been preloaded or handed out, so that preloading it is of no more use.
    bool _wasAskedFor = false;
};

} // namespace Engine
