/*
 * Keeps the contacts in the order they came down and posts events for the front one alone, or for
 * a hovering mouse.
 */
#include "engine/host/pointer_tracker.hpp"

#include <algorithm>

namespace Engine {

void PointerTracker::Press(Id id, Vec2 position) {
    if (_contacts.empty()) {
        Input::Post({PointerEvent::Kind::Press, position});
    }
    // A repeated press of a known id is dropped, so an id stands in the list once at most.
    if (_contacts.empty() || (_multiTouch && std::ranges::count(_contacts, id, &Contact::id) == 0)) {
        _contacts.push_back({id, position});
    }
}

void PointerTracker::Move(Id id, Vec2 position) {
    const auto contact = std::ranges::find(_contacts, id, &Contact::id);
    if (contact != _contacts.end()) {
        contact->position = position;
    }
    // With nothing down, this is the hovering mouse.
    if (contact == _contacts.begin()) {
        Input::Post({PointerEvent::Kind::Move, position});
    }
}

void PointerTracker::Release(Id id, Vec2 position) {
    // Must be found out before the erasing, which may bring another contact to the front.
    const bool wasPointer = !_contacts.empty() && _contacts.front().id == id;
    std::erase_if(_contacts, [id](const Contact& contact) { return contact.id == id; });
    if (!wasPointer) {
        return;
    }
    Input::Post({PointerEvent::Kind::Release, position});
    // With fingers 1 and 2 down, lifting 1 posts its release and then a press where 2 was last
    // seen.
    if (!_contacts.empty()) {
        Input::Post({PointerEvent::Kind::Press, _contacts.front().position});
    }
}

void PointerTracker::ReleaseAll() {
    if (!_contacts.empty()) {
        Input::Post({PointerEvent::Kind::Release, _contacts.front().position});
        _contacts.clear();
    }
}

} // namespace Engine
