/*
 * Decodes PNG and SVG bytes into RGBA pixels, writes them back as PNG, and prepares pictures for
 * the graphics device. Decoding first reads the size that the bytes state; this rejects data of
 * neither kind and gives an SVG its proportions before it is drawn. All pixel operations work on
 * tightly packed rows of four bytes a pixel, which `Decode` ensures by converting other formats.
 */
#include "engine/render/bitmap.hpp"

#include "engine/core/fatal_error.hpp"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <sstream>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int BytesPerPixel = sizeof(Bitmap::Pixel);
/// What every OpenGL ES 3 device of the last ten years can hold.
constexpr float LargestSide = 4096;

bool IsPng(const std::string& bytes) {
    return bytes.starts_with("\x89PNG");
}

// A PNG holds its width and height as big-endian 32-bit numbers from byte 16, after the signature
// and the header chunk's length and type. Shorter data leaves zeros, which `StatedSize` rejects.
Vec2 PngSize(const std::string& bytes) {
    constexpr std::size_t widthOffset = 16;
    Uint32 sides[2] = {};
    if (bytes.size() >= widthOffset + sizeof sides) {
        bytes.copy(reinterpret_cast<char*>(sides), sizeof sides, widthOffset);
    }
    return {SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1])};
}

/// The numbers with which an attribute's value begins.
std::vector<float> AttributeNumbers(const std::string& tag, const std::string& name) {
    // The leading space keeps `width` from matching inside `stroke-width`.
    const std::size_t start = tag.find(' ' + name + '=');
    if (start == tag.npos) {
        return {};
    }
    // Skips the space, the equals sign and the opening quote; the limit keeps `substr` from
    // throwing on a tag that is cut short.
    std::istringstream value(tag.substr(std::min(start + name.size() + 3, tag.size())));
    std::vector<float> numbers;
    for (float number = 0; value >> number;) {
        numbers.push_back(number);
    }
    // The loop ends on a failed read, which must be cleared before the next character can be seen.
    // A percentage states no size of its own, so `100%` yields nothing and `SvgSize` turns to the
    // `viewBox`.
    value.clear();
    return value.peek() == '%' ? std::vector<float>() : numbers;
}

Vec2 SvgSize(const std::string& text) {
    // Without an `<svg` the tag is empty, no attribute is found, and the size comes out as 0.
    const std::size_t start = std::min(text.find("<svg"), text.size());
    std::string tag = text.substr(start, text.find('>', start) - start);
    // Line breaks and commas become spaces, so that attributes are found after either and
    // `0,0,24,24` reads as four numbers.
    std::ranges::replace_if(tag, [](unsigned char c) { return std::isspace(c) || c == ','; }, ' ');

    const std::vector<float> width = AttributeNumbers(tag, "width");
    const std::vector<float> height = AttributeNumbers(tag, "height");
    if (!width.empty() && !height.empty()) {
        return {width[0], height[0]};
    }
    const std::vector<float> viewBox = AttributeNumbers(tag, "viewBox");
    return viewBox.size() == 4 ? Vec2(viewBox[2], viewBox[3]) : Vec2(0);
}

Surface LoadSurface(const std::string& bytes, int width, Vec2 statedSize) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (IsPng(bytes)) {
        return {IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface};
    }
    // Limits the width so that the height fits as well: a picture of 100 by 200 may be 2048 wide,
    // which makes it 4096 high. The height passed as 0 follows from the width. A PNG ignores all
    // this and keeps its own size.
    const float widest = LargestSide * std::min(1.0f, statedSize.x / statedSize.y);
    const float drawnWidth = std::min(width > 0 ? static_cast<float>(width) : statedSize.x, widest);
    return {IMG_LoadSizedSVG_RW(stream.get(), std::max(1, static_cast<int>(drawnWidth)), 0), SDL_FreeSurface};
}

} // namespace

// Clamping comes first because a component above 1 would not fit a byte; 0.5 becomes 128.
Bitmap::Bitmap(IVec2 size, Color fill)
    : size(size),
      pixels(size.x * size.y, Pixel(glm::round(glm::clamp(fill.ToVec4(), 0.0f, 1.0f) * 255.0f))) {}

Vec2 Bitmap::StatedSize(const std::string& bytes, const std::string& source) {
    const Vec2 size = IsPng(bytes) ? PngSize(bytes) : SvgSize(bytes);
    if (size.x <= 0 || size.y <= 0) {
        throw FatalError(source + ": is not an SVG or PNG picture with a size");
    }
    return size;
}

Bitmap Bitmap::Decode(const std::string& bytes, int width, const std::string& source) {
    Surface surface = LoadSurface(bytes, width, StatedSize(bytes, source));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // Catches a failed decoding and a failed conversion alike.
    if (!surface) {
        throw FatalError(fmt::format("{}: can't be decoded: {}", source, SDL_GetError()));
    }
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Pixel*>(surface->pixels);
    Bitmap bitmap;
    bitmap.size = {surface->w, surface->h};
    bitmap.pixels.assign(first, first + surface->w * surface->h);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // An error in making the folder is dropped here, since writing the file then fails and throws.
    std::error_code shownBySaving;
    std::filesystem::create_directories(file.parent_path(), shownBySaving);
    // The surface borrows the pixels without copying them, and saving only reads them, hence the
    // `const_cast`.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x,
                                                             size.y, 32, size.x * BytesPerPixel,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Can't write {}: {}", file.string(), SDL_GetError()));
    }
}

void Bitmap::FlipRows() {
    // Of 5 rows, 0 and 4 change places, then 1 and 3, while row 2 stays. An empty width is skipped
    // because `At` would have no pixel to refer to.
    for (int y = 0; y < size.y / 2 && size.x > 0; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + size.x, &At(0, size.y - 1 - y));
    }
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels) {
        if (pixel.a != 255) {
            // Adding 127 rounds to the nearest: 200 at an alpha of 128 becomes 100.
            pixel = Pixel((glm::ivec3(pixel) * int(pixel.a) + 127) / 255, pixel.a);
        }
    }
}

// A side of 5 becomes 2: the new pixels average columns 0 and 1, then 3 and 4. A side of 1 stays
// 1, and its one row or column is counted twice. Adding 2 before the division rounds.
Bitmap Bitmap::Halved() const {
    Bitmap half(glm::max(size / 2, 1));
    const Vec2 step = Vec2(size) / Vec2(half.size);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            // The four pixels around the new one's centre; where a side is odd, its middle row is passed
            // over.
            const IVec2 high = glm::min(IVec2((Vec2(x, y) + 0.5f) * step + 0.5f), size - 1);
            const IVec2 low = glm::max(high - 1, 0);
            const glm::ivec4 sum = glm::ivec4(At(low.x, low.y)) + glm::ivec4(At(high.x, low.y)) +
                                   glm::ivec4(At(low.x, high.y)) + glm::ivec4(At(high.x, high.y));
            half.At(x, y) = Pixel((sum + 2) / 4);
        }
    }
    return half;
}

void Bitmap::Unpremultiply() {
    for (Pixel& pixel : pixels) {
        // An alpha of 0 can't be divided by, and such a pixel stays as it is. The division rounds
        // down, so 100 at an alpha of 128 gives 199, not the 200 it may have come from.
        if (pixel.a != 255 && pixel.a != 0) {
            pixel = Pixel(glm::min(glm::ivec3(pixel) * 255 / int(pixel.a), 255), pixel.a);
        }
    }
}

} // namespace Engine
