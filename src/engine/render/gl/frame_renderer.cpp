#include "engine/render/gl/frame_renderer.hpp"

#include "engine/core/debug.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/screen_layers.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

/// Textures that are first drawn in the same frame are decoded side by side.
void PreloadTextures(const Material& material) {
    for (const auto& [name, property] : material.AllProperties()) {
        if (const TexturePtr* texture = std::get_if<TexturePtr>(&property); texture && *texture) {
            (*texture)->Preload();
        }
    }
}

void SetScissor(const std::optional<Area>& area) {
    if (!area) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const IVec2 min = glm::round(area->min);
    const IVec2 size = glm::max(IVec2(glm::round(area->max)) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

} // namespace

const RenderTarget& FrameRenderer::DrawScreen(IVec2 size) {
    DrawCameras(CamerasInOrder(), size);
    DrawUi();
    _picture->Bind();
    ScreenLayers::DrawOverlay().Raise();
    Debug::ThrowIfFatal();
    return *_picture;
}

const RenderTarget& FrameRenderer::DrawCamera(const Camera& camera, IVec2 size) {
    DrawCameras({&camera}, size);
    return *_picture;
}

void FrameRenderer::DrawCameras(const std::vector<const Camera*>& cameras, IVec2 size) {
    Texture::EnablePreloading();
    _painter.FreeDropped();
    if (!_picture || _picture->Size() != size) {
        _picture.reset();
        _multisampled.emplace(RenderTarget::Kind::Multisampled, size);
        _picture.emplace(RenderTarget::Kind::Flat, size);
    }
    _multisampled->Bind();
    _painter.Clear(Colors::Black);
    for (const Camera* camera : cameras) {
        DrawView(*camera);
    }
    _multisampled->ResolveInto(*_picture);
}

void FrameRenderer::DrawView(const Camera& camera) {
    const CameraSettings& settings = camera.settings;
    if (settings.clearFlags != ClearFlags::Nothing) {
        _painter.Clear(settings.clearFlags == ClearFlags::SolidColor ? std::optional(settings.backgroundColor)
                                                                     : std::nullopt);
    }
    const Vec2 size = _picture->Size();
    const Viewpoint viewpoint{camera.WorldToView(), camera.Projection(size.x / size.y),
                              camera.Object().Position(), size};
    const std::vector<DrawItem> items = ItemsInView(camera);
    for (const DrawItem& item : items) {
        PreloadTextures(*item.material);
    }
    for (const DrawItem& item : items) {
        _painter.Draw(viewpoint, item.mesh, item.mesh->Slot(item.slot), *item.material, item.material->state,
                      item.localToWorld);
    }
}

void FrameRenderer::DrawUi() {
    UiDrawList batches;
    ScreenLayers::CollectUi().Raise(&batches);
    for (const UiBatch& batch : batches) {
        PreloadTextures(batch.material);
    }
    const Vec2 size = _picture->Size();
    const Viewpoint viewpoint{.projection = glm::ortho(0.0f, size.x, 0.0f, size.y), .screenSize = size};
    _picture->Bind();
    for (const UiBatch& batch : batches) {
        const RenderState state{batch.material.state.blend, CullMode::None, false, false};
        SetScissor(batch.scissor);
        _painter.Draw(viewpoint, batch.mesh, batch.range.value_or(batch.mesh->Slot(0)), batch.material, state,
                      Mat4(1));
    }
}

} // namespace Engine
