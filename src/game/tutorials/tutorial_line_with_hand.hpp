#pragma once

#include "engine/scene/component.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace UI {

/// A dashed line over the table, and a hand that keeps drawing a band's trace along it.
class TutorialLineWithHand final : public Engine::Component {
public:
    struct Parts {
        Ref<Engine::SpriteRenderer> dashes;
        /// Seen only as far as the hand has come.
        Ref<Engine::SpriteRenderer> trace;
        Ref<GameObject> handAndMaskPivot;
        Ref<GameObject> handPivot;
    };

    explicit TutorialLineWithHand(Parts parts) : _parts(std::move(parts)) {}

    /// From the next frame on. The hand moves to the right, or else away from the player.
    void Show(Vec3 pos1, Vec3 pos2);
    void Hide();

    Vec3 HandPosition() const { return _parts.handAndMaskPivot->Position(); }

private:
    void Play(Vec3 from, Vec3 to);

    Parts _parts;
    Engine::Scope _pendingShow;
};

TutorialLineWithHand& MakeTutorialLineWithHand(GameObject& parent);

} // namespace UI
