/*
 * Gives the switching of a canvas the form of a window animation, so that it can stand wherever a
 * timed one could.
 */
#pragma once

#include "game/collections/animations/common_animation.hpp"
#include "engine/ui/canvas.hpp"

namespace Collections::Animations {

/// Switches a canvas and is over at once.
template <bool Enabled>
class SwitchCanvasAnimation final : public CommonAnimation {
public:
    explicit SwitchCanvasAnimation(Engine::Canvas& canvas) : _canvas(canvas) {}

    void Play(Engine::Action onComplete) override {
        CommonAnimation::Play(std::move(onComplete));
        _canvas->SetEnabled(Enabled);
        // The callback was stored first and runs last, still inside Play, so it finds the canvas
        // already switched.
        Complete();
    }

private:
    Ref<Engine::Canvas> _canvas;
};

using EnableCanvasAnimation = SwitchCanvasAnimation<true>;
using DisableCanvasAnimation = SwitchCanvasAnimation<false>;

} // namespace Collections::Animations
