/*
 * Walks the object trees of the outermost enabled canvases and lists their enabled graphics in
 * painting order. `Collect` and `CollectChildren` call each other, handing down a `ShownGraphic`
 * that gathers placement, alpha, sort order and flags. It travels by value, so what one object
 * changes reaches its own subtree but not its siblings.
 */
#include "engine/ui/shown_graphics.hpp"

#include "engine/scene/enabled_components.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

namespace Engine {
namespace {

void CollectChildren(const GameObject& object, const ShownGraphic& state, std::vector<ShownGraphic>& shown);

/// `state` is what the object inherits, with its own placement.
void Collect(const GameObject& object, ShownGraphic state, std::vector<ShownGraphic>& shown) {
    if (const Canvas* canvas = object.Find<Canvas>()) {
        if (!canvas->IsEnabled()) {
            // Leaves out the whole subtree, nested canvases included.
            return;
        }
        // A canvas with its own order replaces the inherited one; it is not added.
        state.sortOrder = canvas->SortOrder().value_or(state.sortOrder);
    }
    if (const CanvasGroup* group = object.Find<CanvasGroup>(); group && group->IsEnabled()) {
        // Groups multiply: 0.5 inside 0.5 gives 0.25. The flags below can only be turned off, so
        // an inner group can't undo an outer one.
        state.alpha *= Clamp01(group->Alpha());
        state.interactable &= group->IsInteractable();
        state.blocksRaycasts &= group->BlocksRaycasts();
    }
    for (Component* component : object.Components()) {
        state.graphic = dynamic_cast<Graphic*>(component);
        if (state.graphic && state.graphic->IsEnabled()) {
            // Goes behind all entries of an equal order, which keeps the order of the walk among
            // them: into orders 0, 0, 5 another 0 enters at index 2.
            shown.insert(std::ranges::upper_bound(shown, state.sortOrder, {}, &ShownGraphic::sortOrder),
                         state);
        }
    }
    CollectChildren(object, state, shown);
}

void CollectChildren(const GameObject& object, const ShownGraphic& state, std::vector<ShownGraphic>& shown) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const GameObject& child = object.Child(i); child.IsActive()) {
            ShownGraphic inherited = state;
            if (const RectTransform* rect = child.Find<RectTransform>()) {
                // Uses the placement already worked out for the parent, which spares each
                // rectangle the climb to the screen. A child without a rectangle hands its
                // parent's on.
                inherited.placement = rect->PlaceIn(state.placement);
            }
            Collect(child, inherited, shown);
        }
    }
}

bool IsOutermost(const Canvas& canvas) {
    const GameObject* parent = canvas.Object().Parent();
    return !parent || !parent->FindInParents<Canvas>();
}

} // namespace

bool ShownGraphic::Catches(Vec2 pixel) const {
    // Testing in local units fits turned rectangles exactly, unlike their upright box. `graphic`
    // must be set.
    return blocksRaycasts && graphic->IsRaycastTarget() &&
           placement.area.Contains(placement.ToLocal(pixel)) &&
           Placement::Screen().ScreenArea().Contains(pixel);
}

std::vector<ShownGraphic> CollectShownGraphics() {
    std::vector<ShownGraphic> shown;
    for (const Canvas* canvas : EnabledComponents<Canvas>::All()) {
        // Nested canvases are met on the walk from the outer one; starting from them too would
        // list their graphics twice.
        if (IsOutermost(*canvas)) {
            Collect(canvas->Object(), {.placement = canvas->Rect().Place()}, shown);
        }
    }
    return shown;
}

} // namespace Engine
