/*
 * Sorts the enabled cameras by depth, and the items that one camera sees by queue, sorting order
 * and distance. `ItemsInView` collects one renderer's items at a time into a list and moves the
 * drawable ones into a multimap. The emptied list then takes the result in the order of the keys.
 */
#include "engine/render/draw_order.hpp"

#include "engine/core/debug.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/enabled_components.hpp"

#include <algorithm>
#include <map>

namespace Engine {

std::vector<const Camera*> CamerasInOrder() {
    const auto depth = [](const Camera* camera) { return camera->settings.depth; };
    std::vector<const Camera*> cameras;
    for (const Camera* camera : EnabledComponents<Camera>::All()) {
        cameras.insert(std::ranges::upper_bound(cameras, depth(camera), {}, depth), camera);
    }
    return cameras;
}

std::vector<DrawItem> ItemsInView(const Camera& camera) {
    const Mat4 worldToView = camera.WorldToView();
    std::multimap<std::tuple<int, int, float>, DrawItem> sorted;
    std::vector<DrawItem> items;
    for (Renderer* renderer : EnabledComponents<Renderer>::All()) {
        if (!renderer->Object().Layer().Overlaps(camera.settings.cullingMask)) {
            continue;
        }
        Debug::Guarded([&] { renderer->Collect(camera, items); });
        const float distance = (worldToView * Vec4(renderer->Object().Position(), 1)).z;
        for (DrawItem& item : items) {
            // Only the item's own slot of the mesh counts, so an item with an empty slot is
            // dropped even if other slots have indices.
            if (*item.material && item.mesh && item.mesh->Slot(item.slot).count > 0) {
                const int queue = item.material->state.queue;
                const float nearness = queue >= RenderQueue::Transparent ? -distance : 0;
                sorted.emplace(std::tuple(queue, renderer->SortingOrder(), nearness), std::move(item));
            }
        }
        // The list serves the next renderer and, after the loop, the result, which is appended to
        // it; so nothing may be left in it.
        items.clear();
    }
    for (auto& [order, item] : sorted) {
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace Engine
