#pragma once

#include "game/skins/skin_label.hpp"
#include "game/skins/skin_type.hpp"

namespace Engine {
class Animator;
}

namespace Gameplay::UI::Meta::SkinsProgress::ToTrialAnimation {

/// Announces the theme that a main stage has earned. The card stays up, however long an ad takes, until the
/// change to the trial asks it to dissolve; so its closing always finds the process waiting.
class ToTrialAnimationController final : public Engine::Component {
public:
    /// The animator's object is all that is shown.
    ToTrialAnimationController(Skins::BackgroundSkinsManager& skins, Engine::Animator& animator,
                               Engine::Image& imageRenderer, Skins::SkinLabel label);

    /// The end of the closing clip.
    void OnAnimationClosed();

private:
    void Awake() override;
    void OnDisable() override { Hide(); }
    void OnApplicationQuit() override;

    void OnStageChanged(Skins::SkinType endedStage);
    void OnLevelStarted();
    void ChangeToTrialOperation(Action onDone);
    void Show();
    void Hide();

    Ref<Skins::BackgroundSkinsManager> _skins;
    Ref<Engine::Animator> _sbjAnimator;
    Ref<Engine::Image> _imageRenderer;
    Skins::SkinLabel _label;
    Action _changeToTrialOperationCallback;
    Engine::Scope _pendingShow;
};

ToTrialAnimationController& MakeToTrialAnimation(GameObject& parent, Skins::BackgroundSkinsManager& skins);

} // namespace Gameplay::UI::Meta::SkinsProgress::ToTrialAnimation
