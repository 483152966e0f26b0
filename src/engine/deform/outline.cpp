/*
 * Answers geometric questions about a closed polygon whose last point joins the first. Chords, the
 * inside test and the pixel fill rest on `Crossings`, which finds where a line cuts the edges;
 * distances and resampling walk the edges themselves.
 */
#include "engine/deform/outline.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Engine {
namespace {

void ForEachEdge(const std::vector<Vec2>& points, auto&& visit) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        visit(points[i], points[i + 1 < points.size() ? i + 1 : 0]);
    }
}

/// The distances along a line at which it crosses the edges, in rising order.
std::vector<float> Crossings(const std::vector<Vec2>& points, Vec2 origin, Vec2 direction) {
    std::vector<float> crossings;
    ForEachEdge(points, [&](Vec2 a, Vec2 b) {
        const float sideA = Cross(direction, a - origin);
        const float sideB = Cross(direction, b - origin);
        // Zero counts as the positive side, so a line through a corner crosses one, both or
        // neither of its edges, and the total stays even.
        if ((sideA < 0) != (sideB < 0)) {
            // The sides' signs differ, so the quotient lies in 0..1: sides of -1 and 3 give -1 /
            // -4, a quarter of the way from a to b.
            crossings.push_back(glm::dot(glm::mix(a, b, sideA / (sideA - sideB)) - origin, direction));
        }
    });
    std::ranges::sort(crossings);
    return crossings;
}

} // namespace

std::optional<Chord> Outline::ChordAlong(Vec2 origin, Vec2 direction) const {
    const std::vector<float> crossings = Crossings(points, origin, direction);
    if (crossings.empty()) {
        return std::nullopt;
    }
    // Where a concave outline is crossed more than twice, the chord spans the gaps too.
    return Chord{crossings.front(), crossings.back()};
}

float Outline::SignedDistance(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    ForEachEdge(points, [&](Vec2 a, Vec2 b) { nearest = std::min(nearest, DistanceToSegment(point, a, b)); });
    const auto ahead =
        std::ranges::count_if(Crossings(points, point, {1, 0}), [](float at) { return at > 0; });
    // An odd number of crossings ahead means the point is inside, where the distance is negative.
    return ahead % 2 == 1 ? -nearest : nearest;
}

Vec2 Outline::Min() const {
    // `at(0)` throws for an outline without points.
    return std::accumulate(points.begin(), points.end(), points.at(0),
                           [](Vec2 a, Vec2 b) { return glm::min(a, b); });
}

Vec2 Outline::Max() const {
    return std::accumulate(points.begin(), points.end(), points.at(0),
                           [](Vec2 a, Vec2 b) { return glm::max(a, b); });
}

Outline Outline::Resampled(int count) const {
    float perimeter = 0;
    ForEachEdge(points, [&](Vec2 a, Vec2 b) { perimeter += glm::distance(a, b); });

    Outline result;
    float walked = 0;
    const auto nextStop = [&] {
        // Depends on the points placed so far, so each push moves the stop on: 4 points on a
        // perimeter of 8 stop at 0, 2, 4 and 6.
        return perimeter * static_cast<float>(result.points.size()) / static_cast<float>(count);
    };
    ForEachEdge(points, [&](Vec2 a, Vec2 b) {
        const float length = glm::distance(a, b);
        // The strict comparison gives an edge of zero length no stop, which keeps the division by
        // `length` valid.
        while (std::ssize(result.points) < count && nextStop() < walked + length) {
            result.points.push_back(glm::mix(a, b, (nextStop() - walked) / length));
        }
        walked += length;
    });
    return result;
}

std::vector<std::uint8_t> Outline::Fill(int size, float halfExtent) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size));
    const float pixelSize = 2 * halfExtent / static_cast<float>(size);
    for (int row = 0; row < size; ++row) {
        // Row 0 is the top, sampled at pixel centres: size 4 and half extent 2 put it at y = 1.5.
        const Vec2 rowStart{-halfExtent, halfExtent - (static_cast<float>(row) + 0.5f) * pixelSize};
        const auto pixelAt = [&](float distance) {
            // Rounding picks pixels by their centres: a span from 1.4 pixels on starts with pixel
            // 1, whose centre is at 1.5. The clamp may give `size`, the row's end, which
            // `std::fill` excludes.
            return pixels.begin() + row * size +
                   std::clamp(static_cast<int>(std::lround(distance / pixelSize)), 0, size);
        };
        const std::vector<float> crossings = Crossings(points, rowStart, {1, 0});
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            std::fill(pixelAt(crossings[i]), pixelAt(crossings[i + 1]), 255);
        }
    }
    return pixels;
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 edge = b - a;
    // The floor avoids dividing by zero when both ends coincide; the result is then the distance
    // to `a`.
    const float along = glm::dot(point - a, edge) / std::max(glm::dot(edge, edge), 1e-12f);
    return glm::distance(point, a + edge * std::clamp(along, 0.0f, 1.0f));
}

} // namespace Engine
