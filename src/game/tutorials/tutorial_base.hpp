#pragma once

#include "engine/scene/component.hpp"

namespace UI {

/// A tutorial of a Stretch level: it shows where the bands go that are still to be placed.
class TutorialBase : public Engine::Component {
public:
    virtual void Show() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }

protected:
    /// The share of a pair's length by which its line runs on beyond each node.
    static constexpr float Overshoot = 0.1f;

    void Awake() override { Hide(); }
};

} // namespace UI
