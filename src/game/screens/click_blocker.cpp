/*
 * Switches one full-size dimmer between a visible blocking mode and an invisible one that lets
 * touches through. Both modes go through Show, which sets every property anew, so either can
 * follow the other without a Hide between them.
 */
#include "game/screens/click_blocker.hpp"

#include "toolkit/kit/widgets.hpp"
#include "engine/core/debug.hpp"
#include "engine/ui/button.hpp"

namespace UI {

void ClickBlocker::ShowBlocking() {
    // A callback from an earlier ShowDetectOnly is kept, but OnImageClick ignores it while
    // _detectOnly is false.
    Show(false);
}

void ClickBlocker::ShowDetectOnly(Action callback) {
    _callback = std::move(callback);
    Show(true);
}

void ClickBlocker::Hide() {
    // Dropping the callback also releases whatever it has captured.
    _callback = nullptr;
    Object().SetActive(false);
}

void ClickBlocker::OnImageClick() {
    Engine::Debug::LogError("OnImageClick");
    // A copy, since the callback may hide the blocker.
    if (const Action callback = _callback; _detectOnly && callback) {
        callback();
    }
}

void ClickBlocker::Show(bool detectOnly) {
    _detectOnly = detectOnly;
    Object().SetActive(true);
    _canvasGroup->SetAlpha(detectOnly ? 0 : 1);
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(!detectOnly);
}

ClickBlocker& MakeClickBlocker(GameObject& parent) {
    GameObject& object = Kit::MakeDimmer(parent).Object();
    object.SetName("click_blocker");
    // The canvas group is added first because the blocker's constructor takes it.
    auto& blocker = object.Add<ClickBlocker>(object.Add<Engine::CanvasGroup>());
    object.Add<Engine::Button>().Clicked.Subscribe(blocker, &ClickBlocker::OnImageClick);
    blocker.Hide();
    return blocker;
}

} // namespace UI
