#include "engine/text/coverage.hpp"

namespace Engine {
namespace {

struct Bristle {
    IVec2 offset;
    /// How far the pixel lies beyond the brush's edge, in ink.
    int loss;
};

std::vector<Bristle> RoundBrush(float radius) {
    std::vector<Bristle> brush;
    const int reach = int(std::ceil(radius));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            if (const float beyond = std::hypot(float(x), float(y)) - radius; beyond < 1) {
                brush.push_back({{x, y}, int(std::max(beyond, -0.5f) * 255)});
            }
        }
    }
    return brush;
}

} // namespace

void Coverage::Add(IVec2 pixel, std::uint8_t amount) {
    if (pixel.x >= 0 && pixel.y >= 0 && pixel.x < _size.x && pixel.y < _size.y) {
        std::uint8_t& ink = _ink[pixel.y * _size.x + pixel.x];
        ink = std::max(ink, amount);
    }
}

void Coverage::Add(const Coverage& other, IVec2 corner, float spread) {
    const std::vector<Bristle> brush = RoundBrush(spread);
    for (int y = 0; y < other._size.y; ++y) {
        for (int x = 0; x < other._size.x; ++x) {
            const int ink = other._ink[y * other._size.x + x];
            if (ink == 0) {
                continue;
            }
            // A pixel that is partly covered has the outline running through it, so its reach is shorter.
            for (const Bristle& bristle : brush) {
                Add(corner + IVec2(x, y) + bristle.offset,
                    std::uint8_t(std::clamp(ink - bristle.loss, 0, 255)));
            }
        }
    }
}

} // namespace Engine
