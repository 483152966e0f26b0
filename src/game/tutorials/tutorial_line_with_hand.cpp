/*
 * Draws a dashed line between two points and lets a hand run along it again and again, with a
 * trace growing behind. The trace has its full length from the start; a mask that travels with the
 * hand uncovers it. Show only orders the points and waits a frame, then Play lays everything out,
 * and Hide cancels both the wait and the movement.
 */
#include "game/tutorials/tutorial_line_with_hand.hpp"

#include "game/hints/dashes.hpp"
#include "game/hints/hand_sprite.hpp"
#include "framework/core/delayed_action.hpp"
#include "toolkit/extensions/vectors.hpp"
#include "toolkit/kit/look.hpp"

namespace UI {
namespace {

using Engine::SpriteRenderer;
using Extensions::WithY;
namespace Dashes = Gameplay::Dashes;

constexpr float LineHeight = 1.1f;
constexpr float DragTime = 1.5f;
// In world units.
constexpr float TraceWidth = 0.36f;
constexpr Vec2 TouchSize{0.95f};
constexpr Vec2 HandSize{2.3f};
constexpr Vec2 MaskSize{30, 1};
/// The hand comes from the lower right, where it hides little of the line.
constexpr Vec3 HandDirection{0.8f, 0, 0.6f};

/// It lies over the lower layers, and over the sponge, through which the line runs.
SpriteRenderer& AddLayer(GameObject& parent, std::string name, Engine::Sprite sprite, Vec2 size, int layer) {
    auto& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>(std::move(sprite));
    renderer.SetSize(size);
    renderer.GetMaterial().state.depthTest = false;
    renderer.GetMaterial().state.queue = Engine::RenderQueue::Overlay + layer;
    return renderer;
}

Engine::Sprite PlainSprite(Vec2 pivot) {
    Engine::Sprite sprite = Dashes::PlainSprite();
    sprite.pivot = pivot;
    return sprite;
}

} // namespace

void TutorialLineWithHand::Show(Vec3 pos1, Vec3 pos2) {
    // Compares x first, and z only when x is equal: for x of 3 and -1 the points are swapped, and
    // the hand runs from -1 to 3.
    if (std::pair(pos2.x, pos2.z) < std::pair(pos1.x, pos1.z)) {
        std::swap(pos1, pos2);
    }
    DelayedAction::ByFrame(_pendingShow,
                           [this, pos1, pos2] { Play(WithY(pos1, LineHeight), WithY(pos2, LineHeight)); });
}

void TutorialLineWithHand::Hide() {
    // Otherwise a Play still waiting would switch the line on again.
    _pendingShow.Renew();
    KillTweens(*_parts.handAndMaskPivot);
    Object().SetActive(false);
}

void TutorialLineWithHand::Play(Vec3 from, Vec3 to) {
    Object().SetActive(true);
    Object().SetPosition(from);
    Dashes::LayAlong(Object(), to - from);
    // Comes after the whole line has been turned, which carries the hand with it, so the hand
    // points the same way on every line.
    Dashes::LayAlong(*_parts.handPivot, HandDirection);

    const float length = glm::distance(from, to);
    Dashes::Draw(*_parts.dashes, length);
    _parts.dashes->Object().SetPosition((from + to) / 2.0f);
    _parts.trace->SetSize({length, TraceWidth});

    // The old loop has to end first, or it would pull the pivot away from the new start.
    KillTweens(*_parts.handAndMaskPivot);
    _parts.handAndMaskPivot->SetPosition(from);
    _parts.handAndMaskPivot->TweenPosition(to, DragTime).Loops(Engine::Forever);
}

TutorialLineWithHand& MakeTutorialLineWithHand(GameObject& parent) {
    GameObject& object = parent.AddChild("Line");
    GameObject& handAndMask = object.AddChild("HandAndMaskPivot");
    SpriteRenderer& mask = AddLayer(handAndMask, "Mask", PlainSprite(Anchor::Right), MaskSize, 0);
    mask.SetEnabled(false);

    SpriteRenderer& dashes = AddLayer(object, "Dashes", {}, {}, 0);
    SpriteRenderer& trace = AddLayer(object, "Trace", PlainSprite(Anchor::Left), {}, 1);
    trace.SetColor(Kit::Palette().sky);
    trace.SetMask(mask);

    const Engine::Sprite touch = Engine::Sprite::Load("art/help/touch.svg");
    AddLayer(object, "Start", touch, TouchSize, 2);
    AddLayer(handAndMask, "Touch", touch, TouchSize, 3);
    SpriteRenderer& hand = AddLayer(handAndMask, "Hand", HandSprite(), HandSize, 4);
    return object.Add<TutorialLineWithHand>(TutorialLineWithHand::Parts{
        .dashes = dashes, .trace = trace, .handAndMaskPivot = handAndMask, .handPivot = hand.Object()});
}

} // namespace UI
