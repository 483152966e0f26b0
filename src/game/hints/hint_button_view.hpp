#pragma once

#include "game/screens/video_marks.hpp"
#include "toolkit/kit/widgets.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"

namespace UI {

/// The pieces of the hint button.
struct HintButtonView {
    /// Slides out after a win.
    Ref<RectTransform> panel;
    Ref<Engine::Button> button;
    Ref<Engine::CanvasGroup> canvasGroup;
    /// The rim, which tells whether a hint can be had.
    Ref<Engine::Image> backgroundImage;
    /// The disc under the bulb, which takes the theme's colour.
    Ref<Engine::Image> iconBackground;
    Ref<GameObject> lockedOverlayRoot;
    Ref<GameObject> counterRoot;
    Ref<Engine::Text> counterText;
    VideoMarks videoMarks;
    Ref<Engine::LocalizedText> lockedWarning;
};

HintButtonView MakeHintButtonView(GameObject& slot);

/// A hand above `slot` that keeps pointing down at it.
GameObject& MakePointingHand(GameObject& slot);

} // namespace UI
