/*
 * Draws a streak that chases a point. The factory builds a hidden object with a trail on it, and
 * the component then moves that object, at once or by a share of the distance each frame, and
 * shows or hides it.
 */
#include "game/bands/finger_trail.hpp"

#include "engine/core/time.hpp"
#include "engine/render/trail_renderer.hpp"

using namespace Engine;

void FingerTrail::SetPosition(Vec3 position) {
    Object().SetPosition(position);
}

void FingerTrail::Move(Vec3 position) {
    // At a speed of 45 and a frame of 1/60 s the share is 0.75. From 1/45 s upwards it is clamped
    // to 1, so a slow frame lands on the point and does not overshoot.
    SetPosition(Lerp(Object().Position(), position, Clamp01(_lerpSpeed * Time::DeltaTime())));
}

void FingerTrail::Enable() {
    Object().SetActive(true);
}

void FingerTrail::Disable() {
    Object().SetActive(false);
}

FingerTrail& MakeFingerTrail() {
    GameObject& object = GameObject::Create("FingerTrail");
    object.SetActive(false);

    RenderState state = TransparentState;
    state.depthTest = false;
    state.queue = RenderQueue::Overlay;
    Material material("finger_trail", state);
    material.SetColor("_RimColor", Color::Hex(0x2B74D9));
    // A comet: a blunt point at the finger and a long tail.
    const Curve width({{0, 0, 4, 4}, {0.24f, 0.52f}, {1, 0, -0.7f, -0.7f}});
    object.Add<TrailRenderer>(material, width, 0.2f);
    return object.Add<FingerTrail>(45.0f);
}
