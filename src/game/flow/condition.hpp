#pragma once

#include "engine/core/event.hpp"

namespace Gameplay {

/// An input blocker: while it is met, no touch reaches the play mode.
class Condition final : public Engine::Owner {
public:
    bool IsMet() const { return _conditionMet; }

    void Fulfill() { Set(true); }
    void Unmet() { Set(false); }
    void RiseOnChanged() const { OnChanged.Raise(_conditionMet); }

    /// Raised with the new state, also when it did not change.
    Event<bool> OnChanged;

private:
    void Set(bool met) {
        _conditionMet = met;
        RiseOnChanged();
    }

    bool _conditionMet = false;
};

} // namespace Gameplay
