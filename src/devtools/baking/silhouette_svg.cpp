/*
 * Turns a closed outline into the text of an SVG picture. The outline is resampled to a fixed
 * number of points, and a greedy walk joins them with cubic curves, each stretched for as long as
 * it stays near the outline. The points are then scaled, rounded to whole units and flipped
 * vertically, because y grows downwards in SVG.
 */
#include "devtools/baking/silhouette_svg.hpp"

#include "game/level/level.hpp"

#include <fmt/format.h>

#include <cmath>

namespace Baking {
namespace {

constexpr float SvgUnitsPerWorldUnit = 100;
constexpr int SampleCount = 600;
/// How far, in world units, a curve may stray from the outline.
constexpr float Tolerance = 0.02f;

struct Curve {
    Vec2 start;
    Vec2 startHandle;
    Vec2 endHandle;
    Vec2 end;

    Vec2 At(float t) const {
        const float s = 1 - t;
        return s * s * s * start + 3 * s * s * t * startHandle + 3 * s * t * t * endHandle + t * t * t * end;
    }
};

/// Cuts an outline into cubic curves that meet without a kink.
class CurveFitter final {
public:
    explicit CurveFitter(const Engine::Outline& outline) : _samples(outline.Resampled(SampleCount)) {}

    std::vector<Curve> Curves() const {
        std::vector<Curve> curves;
        // A span starts with one step that is taken untested, so the walk always moves on. The
        // last one may end at `SampleCount`, which wraps to the first point and closes the path.
        for (int from = 0; from < SampleCount;) {
            int to = from + 1;
            while (to < SampleCount && Fits(from, to + 1)) {
                ++to;
            }
            curves.push_back(Between(from, to));
            from = to;
        }
        return curves;
    }

private:
    // Handles look one sample past both ends of a span, so -1 has to give sample 599, and 600
    // sample 0.
    Vec2 Sample(int index) const {
        return _samples.points.at(static_cast<std::size_t>((index + SampleCount) % SampleCount));
    }

    Curve Between(int from, int to) const {
        // The neighbours lie two samples apart, and a cubic's handle is a third of its span times
        // the slope, hence the 6. Curves that meet at a sample use the same neighbours, so their
        // directions agree there.
        const auto handle = [&](int index) {
            return (Sample(index + 1) - Sample(index - 1)) * (static_cast<float>(to - from) / 6);
        };
        return {Sample(from), Sample(from) + handle(from), Sample(to) - handle(to), Sample(to)};
    }

    // The ends lie on samples already, so just points between them are tested.
    bool Fits(int from, int to) const {
        const Curve curve = Between(from, to);
        for (const float t : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}) {
            if (std::abs(_samples.SignedDistance(curve.At(t))) > Tolerance) {
                return false;
            }
        }
        return true;
    }

    Engine::Outline _samples;
};

std::string Coordinates(Vec2 point) {
    return fmt::format("{},{}", std::lround(point.x * SvgUnitsPerWorldUnit),
                       std::lround(-point.y * SvgUnitsPerWorldUnit));
}

} // namespace

std::string SilhouetteSvg(const Engine::Outline& outline) {
    const std::vector<Curve> curves = CurveFitter(outline).Curves();
    std::string path = "M" + Coordinates(curves.front().start);
    for (const Curve& curve : curves) {
        path += fmt::format("\n    C{} {} {}", Coordinates(curve.startHandle), Coordinates(curve.endHandle),
                            Coordinates(curve.end));
    }
    const long half = std::lround(Level::PictureHalfExtent * SvgUnitsPerWorldUnit);
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{1}\" height=\"{1}\" viewBox=\"{0} "
                       "{0} {1} {1}\">\n"
                       "  <path fill=\"#fff\" d=\"{2}Z\"/>\n"
                       "</svg>\n",
                       -half, 2 * half, path);
}

} // namespace Baking
