#pragma once

#include "engine/core/math.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

/// How much ink lies on each pixel of a picture, in rows from the top.
class Coverage final {
public:
    explicit Coverage(IVec2 size) : _size(size), _ink(std::size_t(size.x) * size.y) {}

    IVec2 Size() const { return _size; }
    const std::vector<std::uint8_t>& Ink() const { return _ink; }

    /// Raises a pixel's ink to `amount`; outside the picture it does nothing.
    void Add(IVec2 pixel, std::uint8_t amount);
    /// Adds all of `other` with its top left corner at `corner`, thickened by `spread` pixels all round.
    void Add(const Coverage& other, IVec2 corner, float spread);

private:
    IVec2 _size;
    std::vector<std::uint8_t> _ink;
};

} // namespace Engine
