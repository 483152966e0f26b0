/*
 * Holds what the host posts until `BeginFrame` moves a share of it into the state that the
 * questions read. Answers therefore stay the same during a frame, unless a tool takes the press or
 * the keys.
 */
#include "engine/input/input.hpp"

#include "engine/core/store.hpp"

#include <deque>
#include <set>
#include <utility>

namespace Engine::Input {
namespace {

struct State {
    std::deque<PointerEvent> postedEvents;
    std::set<std::string> postedKeys;
    std::set<std::string> keys;
    Vec2 position{0};
    bool held = false;
    bool wasHeld = false;
    bool taken = false;
};

} // namespace

Vec2 PointerPosition() {
    return Static<State>().position;
}

bool PointerWentDown() {
    const State& state = Static<State>();
    return state.held && !state.wasHeld && !state.taken;
}

bool IsPointerHeld() {
    return IsPointerHeldByAnyone() && !Static<State>().taken;
}

bool PointerWentUp() {
    const State& state = Static<State>();
    return !state.held && state.wasHeld && !state.taken;
}

bool KeyWentDown(const std::string& key) {
    return Static<State>().keys.contains(key);
}

void TakePress() {
    Static<State>().taken = true;
}

void TakeKeys() {
    Static<State>().keys.clear();
}

bool IsPointerHeldByAnyone() {
    return Static<State>().held;
}

void Post(PointerEvent event) {
    Static<State>().postedEvents.push_back(event);
}

void PostKey(std::string key) {
    Static<State>().postedKeys.insert(std::move(key));
}

void BeginFrame() {
    State& state = Static<State>();
    state.keys = std::exchange(state.postedKeys, {});
    // Going down and going up are told by comparing `held` with this older value.
    state.wasHeld = state.held;
    // `held` is still last frame's here, so a taken press stays hidden through the frame of its
    // release and is cleared in the next.
    state.taken &= state.held;
    // Stops as soon as `held` changes. Press, move and release posted together take three frames:
    // the press ends the first, the drag fills the second, and the release waits for the third.
    for (bool dragged = false; !state.postedEvents.empty() && state.held == state.wasHeld;) {
        const PointerEvent event = state.postedEvents.front();
        // The last stretch of a quick swipe must be seen with the finger still down.
        if (event.kind == PointerEvent::Kind::Release && dragged) {
            break;
        }
        state.postedEvents.pop_front();
        state.position = event.position;
        if (event.kind == PointerEvent::Kind::Move) {
            dragged = state.held;
        } else {
            state.held = event.kind == PointerEvent::Kind::Press;
        }
    }
}

} // namespace Engine::Input
