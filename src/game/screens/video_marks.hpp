#pragma once

#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"

namespace UI {

/// What tells, on a button, that it costs a video. They start hidden.
struct VideoMarks {
    /// On the top right corner.
    Ref<GameObject> adIcon;
    /// Spins on the top left corner.
    Ref<GameObject> loadingIndicator;

    void Show(bool costsVideo, bool isVideoReady) const;
};

VideoMarks MakeVideoMarks(GameObject& button);

} // namespace UI
