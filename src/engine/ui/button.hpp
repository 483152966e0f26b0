/*
 * Turns a click on its object into the `Clicked` event.
 */
#pragma once

#include "engine/ui/control.hpp"

namespace Engine {

class Button final : public Control {
public:
    Event<> Clicked;

private:
    void OnPointerClick(const PointerEventData&) override { Clicked.Raise(); }
};

} // namespace Engine
