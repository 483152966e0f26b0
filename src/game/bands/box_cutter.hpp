#pragma once

#include "engine/scene/component.hpp"

/// The knife that flies in when the player takes a band back.
class BoxCutter final : public Engine::Component {
public:
    /// Flies to `targetPos`, calls `onCut` on arrival, then leaves the screen. A flight that is still
    /// under way is dropped.
    void Activate(Vec3 targetPos, Action onCut);

private:
    Engine::Tween _cutterSequence;
};

/// The knife, hidden, with the tip of its blade at its origin.
BoxCutter& MakeBoxCutter(GameObject& parent);
