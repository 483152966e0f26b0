/*
 * Turns the pointer's state into calls on the handlers of UI objects. Each frame `Route` updates
 * the pointer and chooses `Press`, `Move` or `Release`. `Press` remembers two targets, one to
 * press and one to drag, and the later steps work on these. Once the finger strays far enough the
 * press ends and the drag begins, so one touch never both drags and clicks. `TappableWidgets` uses
 * the same search for targets as real touches do.
 */
#include "engine/ui/event_system.hpp"

#include "engine/core/debug.hpp"
#include "engine/host/app.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/enabled_components.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/shown_graphics.hpp"

namespace Engine {
namespace {

/// In units of the UI.
constexpr float DragThreshold = 24;

template <class Handler>
Handler* AsHandler(Component* component) {
    // Handlers that are disabled or on inactive objects count as absent, both in the search for a
    // target and in sending.
    return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
bool Handles(const GameObject& object) {
    return std::ranges::any_of(object.Components(), AsHandler<Handler>);
}

template <class Handler>
void Send(const Ref<GameObject>& target, void (Handler::*handle)(const PointerEventData&),
          const PointerEventData& eventData) {
    if (!target) {
        return;
    }
    // A copy: a handler may add and remove components.
    for (Component* component : std::vector(target->Components())) {
        if (Handler* handler = AsHandler<Handler>(component)) {
            Debug::Guarded([&] { (handler->*handle)(eventData); });
        }
    }
}

// Climbs from the object itself through its parents, and gives null if none of them has such a
// handler.
template <class... Handlers>
GameObject* NearestWith(GameObject* object) {
    while (object && !(Handles<Handlers>(*object) || ...)) {
        object = object->Parent();
    }
    return object;
}

/// The object that a touch at `pixel` lands on, unless a group has locked it.
GameObject* Touched(const std::vector<ShownGraphic>& shown, Vec2 pixel) {
    // The last graphic shown lies on top, so the search starts at the back. If the topmost is
    // locked the result is null and not the next one below, so it swallows the touch.
    const auto top = std::find_if(shown.rbegin(), shown.rend(),
                                  [&](const ShownGraphic& each) { return each.Catches(pixel); });
    return top != shown.rend() && top->interactable ? &top->graphic->Object() : nullptr;
}

GameObject* PressTarget(GameObject* touched) {
    GameObject* target = NearestWith<IPointerPressHandler, IPointerClickHandler>(touched);
    const Control* control = target ? target->Find<Control>() : nullptr;
    // A control that is off ends the search without a target, so a clickable parent does not get
    // the press in its place.
    return control && !control->IsInteractable() ? nullptr : target;
}

} // namespace

EventSystem* EventSystem::Current() {
    const auto& all = EnabledComponents<EventSystem>::All();
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 pixel) const {
    std::vector<GameObject*> hits;
    for (const ShownGraphic& shown : CollectShownGraphics()) {
        if (shown.Catches(pixel)) {
            hits.insert(hits.begin(), &shown.graphic->Object());
        }
    }
    return hits;
}

std::vector<Widget> EventSystem::TappableWidgets() const {
    const std::vector<ShownGraphic> shown = CollectShownGraphics();
    std::vector<Widget> widgets;
    std::set<const GameObject*> listed;
    for (const ShownGraphic& each : shown) {
        if (!each.graphic->IsRaycastTarget() || each.alpha == 0) {
            continue;
        }
        const GameObject* target = PressTarget(&each.graphic->Object());
        const Area area = Intersection(each.placement.ScreenArea(), Placement::Screen().ScreenArea());
        // The target must handle clicks, since `PressTarget` also accepts objects that handle only
        // presses. `listed` is changed last, so a target whose one graphic is covered can still be
        // listed through another.
        if (target && Handles<IPointerClickHandler>(*target) && each.Catches(area.Center()) &&
            PressTarget(Touched(shown, area.Center())) == target && listed.insert(target).second) {
            widgets.insert(widgets.begin(), {target->Name(), area});
        }
    }
    return widgets;
}

void EventSystem::OnEnable() {
    EnabledComponents<EventSystem>::Add(*this);
    App::Current().InputPhase.Subscribe(*this, &EventSystem::Route);
}

void EventSystem::OnDisable() {
    EnabledComponents<EventSystem>::Remove(*this);
    App::Current().InputPhase.Unsubscribe(*this);
}

void EventSystem::Route() {
    if (Current() != this) {
        return;
    }
    const Vec2 position = Input::PointerPosition();
    _pointer.delta = position - std::exchange(_pointer.position, position);
    if (Input::PointerWentDown()) {
        Press();
    } else if (Input::PointerWentUp()) {
        Release();
    } else if (_dragged && _pointer.delta != Vec2(0)) {
        Move();
    }
}

void EventSystem::Press() {
    _pointer.pressPosition = _pointer.position;
    // The way from the last touch to this one is no movement of the finger.
    _pointer.delta = Vec2(0);
    GameObject* touched = Touched(CollectShownGraphics(), _pointer.position);
    _pressed = PressTarget(touched);
    // Searched for apart from the pressed object, so a button inside a draggable list can take the
    // press while the list takes the drag.
    _dragged = NearestWith<IDragHandler>(touched);
    _isDragging = false;
    Send(_pressed, &IPointerPressHandler::OnPointerDown, _pointer);
}

void EventSystem::Move() {
    if (!_isDragging) {
        if (!HasStrayed()) {
            return;
        }
        _isDragging = true;
        // Empties `_pressed`, so that the later release is no click.
        EndPress();
        Send(_dragged, &IDragHandler::OnBeginDrag, _pointer);
    }
    Send(_dragged, &IDragHandler::OnDrag, _pointer);
}

void EventSystem::Release() {
    const Ref<GameObject> pressed = _pressed;
    // Decided before `OnPointerUp` is sent, whose handlers could change what lies under the
    // finger. The copy above outlives `EndPress`, which clears the member.
    const bool isClick = pressed && IsStillPressed();
    EndPress();
    if (isClick) {
        Send(pressed, &IPointerClickHandler::OnPointerClick, _pointer);
    }
    // The target is forgotten in any case, but hears of an end only if the drag had begun.
    if (const Ref<GameObject> dragged = std::exchange(_dragged, nullptr); _isDragging) {
        Send(dragged, &IDragHandler::OnEndDrag, _pointer);
    }
}

bool EventSystem::IsStillPressed() const {
    const std::vector<ShownGraphic> shown = CollectShownGraphics();
    const auto reaches = [&](Vec2 pixel) { return PressTarget(Touched(shown, pixel)) == _pressed.Get(); };
    // A button that squashes may have shrunk away from a finger that rests on its rim.
    return reaches(_pointer.position) || (!HasStrayed() && reaches(_pressed->Rect().ScreenArea().Center()));
}

bool EventSystem::HasStrayed() const {
    // The positions are in pixels: at a UI scale of 2 the finger may move just under 48 of them.
    return glm::distance(_pointer.position, _pointer.pressPosition) >= DragThreshold * UiScale();
}

void EventSystem::EndPress() {
    // Cleared before the handlers run, so a press gets one `OnPointerUp` at most.
    Send(std::exchange(_pressed, nullptr), &IPointerPressHandler::OnPointerUp, _pointer);
}

} // namespace Engine
