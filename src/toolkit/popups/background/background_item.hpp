#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace LumoGames::PopupSystem::Scripts::Background {

/// What lies behind one popup and takes the taps that miss it. Any of the actions may be empty.
class BackgroundItem : public Engine::Component, public Engine::IPointerClickHandler {
public:
    /// Makes it ready to open.
    virtual void Setup() = 0;
    /// Hides it at once, and ceases to answer taps.
    virtual void Clear() = 0;
    /// From now on a tap calls `closeCallback`.
    virtual void Open(Action closeCallback, Action onOpened) = 0;
    virtual void Close(Action onClosed) = 0;

    void OnPointerClick(const Engine::PointerEventData& eventData) override;

protected:
    void SetCloseCallback(Action closeCallback) { _closeCallback = std::move(closeCallback); }

private:
    Action _closeCallback;
};

} // namespace LumoGames::PopupSystem::Scripts::Background
