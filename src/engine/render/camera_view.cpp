/*
 * Works out what each enabled camera draws in a frame, in which order and on which pixels. The
 * constructor asks the enabled renderers for their items, drops those that can't be drawn and
 * sorts the rest through a multimap. Entries whose area on the screen is empty are left out at the
 * end.
 */
#include "engine/render/camera_view.hpp"

#include "engine/core/debug.hpp"
#include "engine/scene/enabled_components.hpp"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

/// Of the screen's height: how far a vertex shader may move a mesh out of its bounds.
constexpr float ReachMargin = 0.015f;

Area Reach(const DrawItem& item, const Viewpoint& viewpoint) {
    const Vec2 screen = viewpoint.screenSize;
    const Mat4 toClip = viewpoint.projection * viewpoint.worldToView * item.localToWorld;
    const Bounds bounds = item.mesh->CalculateBounds();
    Area reach{Vec2(INFINITY), Vec2(-INFINITY)};
    // Bit 0 of the number picks x, bit 1 y and bit 2 z from the minimum or the maximum: corner 5
    // is max.x, min.y, max.z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip =
            toClip *
            Vec4(glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4)), 1);
        // Dividing by such a w would give no meaningful pixel, so an item that reaches behind the
        // camera counts as covering the whole screen.
        if (clip.w <= 0) {
            return {Vec2(0), screen};
        }
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) / 2.0f * screen;
        reach = {glm::min(reach.min, pixel), glm::max(reach.max, pixel)};
    }
    const float margin = ReachMargin * screen.y;
    // Off the screen, clamping turns the area inside out, which the constructor takes as the sign
    // to drop it. At a height of 1080 the margin is 16.2, so a maximum of -50 becomes -33 while
    // the minimum becomes 0.
    return {glm::max(glm::floor(reach.min - margin), 0.0f), glm::min(glm::ceil(reach.max + margin), screen)};
}

std::vector<DrawItem> ItemsOf(Renderer& renderer, const Camera& camera) {
    std::vector<DrawItem> items;
    if (renderer.Object().Layer().Overlaps(camera.settings.cullingMask)) {
        Debug::Guarded([&] { renderer.Collect(camera, items); });
    }
    std::erase_if(items, [](const DrawItem& item) {
        return !*item.material || !item.mesh || item.mesh->Data().indices.empty();
    });
    return items;
}

} // namespace

CameraView::CameraView(const Camera& camera, IVec2 screenSize)
    : settings(camera.settings),
      viewpoint{camera.WorldToView(), camera.Projection(float(screenSize.x) / float(screenSize.y)),
                camera.Object().Position(), screenSize} {
    std::multimap<std::tuple<int, int, float>, Entry> sorted;
    for (Renderer* renderer : EnabledComponents<Renderer>::All()) {
        for (const DrawItem& item : ItemsOf(*renderer, camera)) {
            const int queue = item.material->state.queue;
            const float distance = (viewpoint.worldToView * Vec4(renderer->Object().Position(), 1)).z;
            // Transparent items blend with what is behind them, so the farthest must come first:
            // distances 10 and 4 give -10 and -4. The others all get 0, and equal keys keep the
            // order in which they were inserted.
            const float nearness = queue >= RenderQueue::Transparent ? -distance : 0;
            sorted.emplace(std::tuple(queue, renderer->SortingOrder(), nearness),
                           Entry{item, Reach(item, viewpoint)});
        }
    }
    for (auto& [order, entry] : sorted) {
        if (entry.reach.Size().x > 0 && entry.reach.Size().y > 0) {
            entries.push_back(std::move(entry));
        }
    }
}

std::vector<CameraView> CameraView::OfAllCameras(IVec2 screenSize) {
    const auto depth = [](const CameraView& view) { return view.settings.depth; };
    std::vector<CameraView> views;
    for (const Camera* camera : EnabledComponents<Camera>::All()) {
        // Inserting behind the views of equal depth keeps the list sorted and leaves such cameras
        // in the order in which they were found.
        views.emplace(std::ranges::upper_bound(views, camera->settings.depth, {}, depth), *camera,
                      screenSize);
    }
    return views;
}

} // namespace Engine
