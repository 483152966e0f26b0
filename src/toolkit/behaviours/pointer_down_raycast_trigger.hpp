#pragma once

#include "engine/scene/component.hpp"

/// Lets whoever casts the pointer's ray tell an object that it was hit.
class PointerDownRaycastTrigger final : public Engine::Component {
public:
    void OnPointerDownRaycasted() const { OnPointerDownRaycastHit.Raise(); }

    Event<> OnPointerDownRaycastHit;
};
