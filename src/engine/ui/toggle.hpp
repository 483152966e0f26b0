#pragma once

#include "engine/ui/control.hpp"

namespace Engine {

/// A switch that every tap flips.
class Toggle final : public Control {
public:
    explicit Toggle(bool isOn = false) : _isOn(isOn) {}

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn) {
        if (std::exchange(_isOn, isOn) != isOn) {
            ValueChanged.Raise(isOn);
        }
    }

    /// Whether the player or the code changed it.
    Event<bool> ValueChanged;

private:
    void OnPointerClick(const PointerEventData&) override { SetOn(!_isOn); }

    bool _isOn;
};

} // namespace Engine
