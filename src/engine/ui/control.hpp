#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace Engine {

/// A widget that answers a tap anywhere in its object's rectangle.
class Control : public Component, public IPointerClickHandler {
public:
    /// When off, the object swallows presses and clicks unanswered.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

protected:
    void Awake() override;

private:
    bool _interactable = true;
};

} // namespace Engine
