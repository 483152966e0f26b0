/*
 * Draws the cameras' views into one picture in up to two passes, then the UI over them.
 * `DrawViews` first draws flat, then draws the rectangle around everything that writes depth again
 * on the multisampled target and resolves it into the picture. `WorkAhead` runs between frames and
 * uses the same painter and targets. It can rehearse only once a draw has made the picture,
 * because `Rehearse` draws into it or resolves into it.
 */
#include "engine/render/gl/frame_renderer.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/debug.hpp"
#include "engine/render/screen_layers.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <chrono>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Of each frame. Rehearsing takes the larger share so as to be over before the splash is.
constexpr std::chrono::milliseconds RehearsingTime{25};
constexpr std::chrono::milliseconds UploadingTime{2};

/// Textures that are first drawn in the same frame are decoded side by side.
void PreloadTextures(const Material& material) {
    for (const auto& [name, property] : material.AllProperties()) {
        if (const TexturePtr* texture = std::get_if<TexturePtr>(&property); texture && *texture) {
            (*texture)->Preload();
        }
    }
}

bool Overlap(const Area& a, const Area& b) {
    // Strict, so areas that merely touch don't overlap: 0 to 10 and 10 to 20 share no pixel.
    return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

Area Union(const Area& a, const Area& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

std::optional<Area> AreaWithDepth(const std::vector<CameraView>& views) {
    std::optional<Area> area;
    for (const CameraView& view : views) {
        for (const auto& [item, reach] : view.entries) {
            // An item that only tests depth doesn't enlarge the area, since outside it nothing has
            // written a depth to test against.
            if (item.material->state.depthWrite) {
                area = Union(area.value_or(reach), reach);
            }
        }
    }
    return area;
}

} // namespace

const RenderTarget& FrameRenderer::DrawScreen(IVec2 size) {
    DrawViews(CameraView::OfAllCameras(size), size);
    DrawUi();
    _picture->Bind();
    Debug::ThrowIfFatal();
    return *_picture;
}

const RenderTarget& FrameRenderer::DrawCamera(const Camera& camera, IVec2 size) {
    DrawViews({CameraView(camera, size)}, size);
    return *_picture;
}

void FrameRenderer::WorkAhead() {
    const Clock::time_point start = Clock::now();
    // The list stays set once it is empty, so the file is read only once.
    if (!_unrehearsed) {
        _unrehearsed = Resources::LoadJson(DrawVariant::Asset).As<std::vector<DrawVariant>>();
    }
    while (!_unrehearsed->empty() && Clock::now() < start + RehearsingTime) {
        Rehearse(_unrehearsed->back());
        _unrehearsed->pop_back();
    }
    // Both time limits count from the same start, so textures are uploaded only if rehearsing took
    // less than 2 ms. The clock is checked before a texture is taken, so that none is taken and
    // then not uploaded.
    while (const TexturePtr texture =
               Clock::now() < start + UploadingTime ? Texture::TakePreloaded() : nullptr) {
        _painter.Upload(texture);
    }
}

void FrameRenderer::Rehearse(const DrawVariant& variant) {
    // Clearing and resolving a part of the picture are done by shaders too.
    const Area corner{Vec2(0), Vec2(1)};
    // The target must match the variant, as the painter counts the depth switches only on a
    // multisampled one.
    _painter.SetTarget(variant.multisampled ? Multisampled() : *_picture);
    _painter.SetScissor(corner);
    _painter.Clear(Colors::Black);
    const MeshPtr quad = Mesh::Quad();
    const Material material = variant.StandIn();
    _painter.Draw({}, quad, quad->AllIndices(), material, material.state, Mat4(1));
    if (variant.multisampled) {
        _multisampled->ResolveInto(*_picture, corner);
    }
}

void FrameRenderer::DrawViews(const std::vector<CameraView>& views, IVec2 size) {
    Texture::EnablePreloading();
    _painter.FreeDropped();
    if (!_picture || _picture->Size() != size) {
        // It has the size of the old picture. `Multisampled` makes a new one when it is next
        // needed.
        _multisampled.reset();
        _picture.emplace(RenderTarget::Kind::Flat, size);
    }
    for (const CameraView& view : views) {
        // Goes through all views before the first draw, so that no draw has to wait for a texture
        // whose decoding could have begun earlier.
        for (const CameraView::Entry& entry : view.entries) {
            PreloadTextures(*entry.item.material);
        }
    }

    const std::optional<Area> deep = AreaWithDepth(views);
    _painter.SetTarget(*_picture);
    // Skips what lies wholly inside the deep area, as the second pass replaces those pixels. If
    // that area spans 100 to 500 on both axes, an item from 200 to 300 is drawn only in the second
    // pass, one from 400 to 600 in both and one from 600 to 700 only here.
    DrawPass(views, [&](const Area& reach) { return !deep || Union(*deep, reach) != *deep; });
    if (deep) {
        _painter.SetTarget(Multisampled());
        _painter.SetScissor(deep);
        DrawPass(views, [&](const Area& reach) { return Overlap(*deep, reach); });
        _multisampled->ResolveInto(*_picture, *deep);
    }
}

const RenderTarget& FrameRenderer::Multisampled() {
    return _multisampled ? *_multisampled
                         : _multisampled.emplace(RenderTarget::Kind::Multisampled, _picture->Size());
}

void FrameRenderer::DrawPass(const std::vector<CameraView>& views, const Filter& wanted) {
    // If the first camera doesn't clear, the target would still show what was drawn into it
    // before.
    if (views.empty() || views.front().settings.clearFlags != ClearFlags::SolidColor) {
        _painter.Clear(Colors::Black);
    }
    for (const auto& [settings, viewpoint, entries] : views) {
        if (settings.clearFlags == ClearFlags::SolidColor) {
            // Also wipes the colours and depths of the cameras before it. A camera with other
            // flags draws over them and shares their depths.
            _painter.Clear(settings.backgroundColor);
        }
        for (const auto& [item, reach] : entries) {
            if (wanted(reach)) {
                _painter.Draw(viewpoint, item.mesh, item.mesh->AllIndices(), *item.material,
                              item.material->state, item.localToWorld);
            }
        }
    }
}

void FrameRenderer::DrawUi() {
    UiDrawList batches;
    ScreenLayers::CollectUi().Raise(&batches);
    // Collected after the UI, so its batches are drawn on top.
    ScreenLayers::CollectOverlay().Raise(&batches);
    for (const UiBatch& batch : batches) {
        PreloadTextures(batch.material);
    }
    const Vec2 size = _picture->Size();
    // One unit is one pixel, with the origin at the bottom left.
    const Viewpoint viewpoint{.projection = glm::ortho(0.0f, size.x, 0.0f, size.y), .screenSize = size};
    _painter.SetTarget(*_picture);
    for (const UiBatch& batch : batches) {
        // Only the blend mode comes from the material: batches cover each other purely by their
        // order, and both sides of a face show.
        const RenderState state{batch.material.state.blend, CullMode::None, false, false};
        _painter.SetScissor(batch.scissor);
        _painter.Draw(viewpoint, batch.mesh, batch.range.value_or(batch.mesh->AllIndices()), batch.material,
                      state, Mat4(1));
    }
}

} // namespace Engine
