#pragma once

#include "game/configs/tutorial_config.hpp"
#include "engine/scene/component.hpp"

namespace Engine {
class LocalizedText;
}

namespace Gameplay {
class GameplayController;
}

namespace UI {

class TutorialBase;

/// On the levels that have a tutorial, shows it with its text whenever the player has a move to make.
class TutorialCanvas final : public Engine::Component {
public:
    struct Parts {
        Ref<Gameplay::GameplayController> gameplayController;
        /// The pill that holds the text.
        Ref<GameObject> textRoot;
        Ref<Engine::LocalizedText> tutorialText;
        Ref<TutorialBase> schemeTutorial;
        Ref<TutorialBase> interactiveTutorial;
    };

    explicit TutorialCanvas(Parts parts);

    void ShowTutorial();
    void ShowTutorialText(std::string term);
    void HideTutorial();
    void RiseTutorialStep() const { OnTutorialStep.Raise(); }

    /// A tutorial has been shown for the next move.
    Event<> OnTutorialStep;

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { _whileEnabled.Renew(); }

    void OnLevelStarted();
    void OnButtonUp();
    /// Tells whether the current level has a tutorial.
    bool Present();
    void HideBothTutorials() const;

    Parts _parts;
    TutorialConfig _tutorialConfig;
    /// The number of the level whose tutorial was shown last.
    int _shownLevel = 0;
    Engine::Tween _pulse;
    Engine::Scope _whileEnabled;
};

/// The text goes into `hudContent`, the hand and the lines into `world`.
TutorialCanvas& MakeTutorials(GameObject& hudContent, GameObject& world,
                              Gameplay::GameplayController& controller);

} // namespace UI
