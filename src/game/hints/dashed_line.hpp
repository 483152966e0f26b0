#pragma once

#include "game/hints/dashes.hpp"

namespace Gameplay {

/// Shows where the band of one node pair belongs.
class DashedLine final : public Engine::Component {
public:
    /// `track` lies under the dashes and sets them off from the foam.
    DashedLine(const Node& node, float offset, Engine::SpriteRenderer& dashes, Engine::SpriteRenderer& track);

    void Activate(Color lineColor, bool disableBlinking);

    bool BelongsTo(const Node& node) const { return node == _node || node == _node.TwinNode(); }

private:
    void SetPositionAndRotation();
    void SetSpriteRendererSize();
    void FadeAnimate();
    void SetAlpha(float alpha);

    Node _node;
    Dashes::Ends _ends;
    Ref<Engine::SpriteRenderer> _spriteRenderer;
    Ref<Engine::SpriteRenderer> _track;
};

/// Its track shows only inside `mask`.
DashedLine& MakeDashedLine(GameObject& parent, const Node& node, float offset, Engine::SpriteRenderer& mask);

} // namespace Gameplay
