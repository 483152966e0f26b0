#pragma once

#include "engine/scene/game_object.hpp"

namespace Gameplay::Skins {

/// Tells the player that there is no video to watch, in a note that floats up and fades.
class VideoNotReadyPopups final {
public:
    /// The notes appear in the middle of `holder`.
    explicit VideoNotReadyPopups(GameObject& holder) : _holder(holder) {}

    /// Does nothing right after the last note.
    void TryInstantiate();

private:
    Ref<GameObject> _holder;
    double _lastPopupTime = 0;
};

} // namespace Gameplay::Skins
