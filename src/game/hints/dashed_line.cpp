/*
 * Draws one hint line as two sprites, the dashes and a fainter track beneath them, both stretched
 * between the ends computed for a node pair. Activate places and sizes them, colours them, and
 * then either fixes their opacity or lets it blink.
 */
#include "game/hints/dashed_line.hpp"

#include "game/stage/blink.hpp"
#include "toolkit/extensions/vectors.hpp"
#include "toolkit/kit/look.hpp"

namespace Gameplay {
namespace {

/// Just above the sponge's top.
constexpr float YPosition = 1.9f;
constexpr float TrackWidth = 0.5f;
constexpr float TrackOpacity = 0.25f;

} // namespace

DashedLine::DashedLine(const Node& node, float offset, Engine::SpriteRenderer& dashes,
                       Engine::SpriteRenderer& track)
    : _node(node), _ends(Dashes::EndsOf(node, offset)), _spriteRenderer(dashes), _track(track) {}

void DashedLine::Activate(Color lineColor, bool disableBlinking) {
    Object().SetActive(true);
    SetPositionAndRotation();
    SetSpriteRendererSize();
    _spriteRenderer->SetColor(lineColor);
    // The opacity is set after both colours, because a colour brings an alpha of its own that
    // would replace it.
    _track->SetColor(Kit::ReadableOn(lineColor));
    if (disableBlinking) {
        SetAlpha(lineColor.a);
    } else {
        FadeAnimate();
    }
}

void DashedLine::SetPositionAndRotation() {
    // The object sits at the midpoint of its ends, so ends at x = -2 and x = 4 put it at x = 1.
    Object().SetPosition(Extensions::WithY((_ends.from + _ends.to) / 2.0f, YPosition));
    Dashes::LayAlong(Object(), _ends.to - _ends.from);
}

void DashedLine::SetSpriteRendererSize() {
    const float length = glm::distance(_ends.from, _ends.to);
    Dashes::Draw(*_spriteRenderer, length);
    _track->SetSize({length, TrackWidth});
}

void DashedLine::FadeAnimate() {
    Blink(*this, [this](float alpha) { SetAlpha(alpha); });
}

void DashedLine::SetAlpha(float alpha) {
    _spriteRenderer->SetAlpha(alpha);
    // The track follows the dashes at a quarter of their opacity: 0.8 for them gives 0.2 for it.
    _track->SetAlpha(alpha * TrackOpacity);
}

DashedLine& MakeDashedLine(GameObject& parent, const Node& node, float offset, Engine::SpriteRenderer& mask) {
    GameObject& object = parent.AddChild("DashedLine");
    auto& dashes = object.Add<Engine::SpriteRenderer>();
    // As a child, the track moves, turns and is hidden together with the dashes, so only its size
    // needs setting.
    auto& track = object.AddChild("Track").Add<Engine::SpriteRenderer>(Dashes::PlainSprite());
    track.SetMask(mask);
    // No track covers the dashes of a line that it crosses.
    dashes.GetMaterial().state.queue += 2;
    track.GetMaterial().state.queue += 1;
    return object.Add<DashedLine>(node, offset, dashes, track);
}

} // namespace Gameplay
