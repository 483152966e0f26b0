#pragma once

#include "engine/core/color.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// A picture in memory as files hold it: the top row first, colours not premultiplied.
struct Bitmap {
    using Pixel = glm::vec<4, std::uint8_t>;

    Bitmap() = default;
    explicit Bitmap(IVec2 size, Color fill = Colors::Clear);

    /// Decodes the bytes of an SVG or PNG file. An SVG is drawn `width` pixels wide, or at its own size for
    /// 0. Throws a `FatalError` that names `source` when they are neither. Any thread may call it.
    static Bitmap Decode(const std::string& bytes, int width = 0, const std::string& source = "picture");

    /// The size that the bytes of an SVG or PNG file state, without decoding them. Throws as `Decode` does.
    static Vec2 StatedSize(const std::string& bytes, const std::string& source);

    /// Makes the folder if need be. Throws when the file can't be written.
    void SavePng(const std::filesystem::path& file) const;

    /// To and from the form in which the graphics device holds pictures.
    void FlipRows();
    void Premultiply();
    void Unpremultiply();

    /// The next level of a mipmap: half as wide and high, but at least a pixel.
    Bitmap Halved() const;

    /// From the top left.
    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[y * size.x + x]; }

    IVec2 size{0};
    std::vector<Pixel> pixels;
};

} // namespace Engine
