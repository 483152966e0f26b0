#pragma once

#include "engine/scene/component.hpp"

class LevelEndFX;

namespace UI {

/// Tells the player that hints can be used from now on.
class HintUnlockPanel final : public Engine::Component {
public:
    explicit HintUnlockPanel(LevelEndFX& levelEndFX);

    /// `callback` runs when the player confirms.
    void Show(Action callback);
    void OnConfirm();
    void Hide();

private:
    Ref<LevelEndFX> _levelEndFX;
    Action _callback;
};

HintUnlockPanel& MakeHintUnlockPanel(LevelEndFX& effect, int starterPack);

} // namespace UI
