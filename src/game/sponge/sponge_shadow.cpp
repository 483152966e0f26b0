#include "game/sponge/sponge_shadow.hpp"

#include "game/sponge/sponge.hpp"
#include "engine/deform/modifier_stack.hpp"
#include "engine/render/texture.hpp"

namespace Gameplay {
namespace {

constexpr int PicturePixels = 128;
constexpr float PictureHalfExtent = 5.8f;
constexpr int BlurRadius = 2;
/// In world units: how far the blur carries the shadow beyond the rim.
constexpr float BlurReach = (2 * BlurRadius + 1) * 2 * PictureHalfExtent / PicturePixels;
/// Away from the key light: for a sponge at rest, and for each unit that it rises.
constexpr Vec2 RestOffset{0.2f, -0.1f};
constexpr Vec2 OffsetPerLift{0.2f, -0.18f};
constexpr float PalingPerLift = 0.16f;

/// A box blur along the rows that also swaps rows and columns, so that two calls blur both ways.
std::vector<std::uint8_t> BlurredAndTransposed(const std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t> result(pixels.size());
    for (int y = 0; y < PicturePixels; ++y) {
        for (int x = BlurRadius; x < PicturePixels - BlurRadius; ++x) {
            const auto middle = pixels.begin() + y * PicturePixels + x;
            const int sum = std::accumulate(middle - BlurRadius, middle + BlurRadius + 1, 0);
            result[x * PicturePixels + y] = static_cast<std::uint8_t>(sum / (2 * BlurRadius + 1));
        }
    }
    return result;
}

} // namespace

SpongeShadow::SpongeShadow(Engine::ModifierStack& stack, float restHeight)
    : _stack(stack),
      _restHeight(restHeight),
      _picture(Engine::Texture::FromBitmap(
          Engine::Bitmap(Engine::IVec2(PicturePixels), Engine::Colors::White), {.mipmaps = false})),
      _material(Engine::Material::Transparent(_color, _picture)) {
    // Under everything else that is blended, such as a fading band.
    _material.state.queue = Engine::RenderQueue::Transparent - 1;
}

void SpongeShadow::Collect(const Engine::Camera& /*camera*/, std::vector<Engine::DrawItem>& items) {
    if (_paintedRim != _stack->Rim().points) {
        Repaint();
    }
    const float lift = std::max(0.0f, Object().Position().y - _restHeight);
    _material.SetColor("_Color", _color.WithAlpha(_color.a / (1 + PalingPerLift * lift)));
    items.push_back({.mesh = _quad, .material = &_material, .localToWorld = PoseOnTable(lift)});
}

void SpongeShadow::Repaint() {
    const Engine::Outline& rim = _stack->Rim();
    _paintedRim = rim.points;

    std::vector<std::uint8_t> coverage = rim.Fill(PicturePixels, PictureHalfExtent);
    for (int pass = 0; pass < 4; ++pass) {
        coverage = BlurredAndTransposed(coverage);
    }
    Engine::Bitmap& picture = _picture->Edit();
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        picture.pixels[i].a = coverage[i];
    }

    // Blending is dear, so the quad covers no more than it must.
    const Engine::Area covered{rim.Min() - BlurReach, rim.Max() + BlurReach};
    const auto uv = [](Vec2 point) { return point / (2 * PictureHalfExtent) + 0.5f; };
    Engine::MeshData& quad = _quad->Edit();
    quad.Clear();
    quad.AddQuad(covered, {uv(covered.min), uv(covered.max)});
}

Engine::Mat4 SpongeShadow::PoseOnTable(float lift) const {
    const Engine::Mat4& sponge = Object().LocalToWorld();
    const auto flattened = [](Vec4 axis) { return Vec4(axis.x, 0, axis.z, 0) / Sponge::Scale; };
    const Vec2 place = Engine::FromAbove(sponge[3]) + RestOffset + OffsetPerLift * lift;
    return {flattened(sponge[0]), flattened(sponge[2]), Vec4(0, -1, 0, 0),
            Vec4(place.x, _restHeight - Sponge::HalfThickness, place.y, 1)};
}

} // namespace Gameplay
