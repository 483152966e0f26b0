/*
 * Reports the two ends of a drag and keeps no state between frames. A release is therefore
 * reported even when no Started came before it, and the subscriber has to tell the two apart.
 */
#include "game/modes/input/stretch_input.hpp"

#include "toolkit/extensions/input_helper.hpp"
#include "engine/input/input.hpp"

namespace Gameplay::InputStrategy {

void StretchInput::Update() {
    if (Engine::Input::PointerWentDown() && !InputHelper::IsPointerOverUIElement()) {
        if (const auto point = PointUnderPointer()) {
            Started.Raise(*point);
        }
    } else if (Engine::Input::PointerWentUp()) {
        if (const auto point = PointUnderPointer()) {
            SuccessfullyEnded.Raise(*point);
        } else {
            FailedEnded.Raise();
        }
    }
}

} // namespace Gameplay::InputStrategy
