/*
 * Declares the win banner and the function that builds it. Its owner switches it with `Activate`,
 * which also refreshes the text and replays the entrance, and `Deactivate`, which just turns the
 * object off.
 */
#pragma once

#include "engine/text/localized_text.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

namespace Gameplay {
class LevelsManager;
}

/// The banner that names the level that was just won.
class LevelCompleteArea final : public Engine::Component {
public:
    LevelCompleteArea(Engine::Graphic& uiShiny, Engine::CanvasGroup& canvasGroup,
                      Engine::LocalizedText& textArea, Gameplay::LevelsManager& levelsManager);

    void Activate();
    void Deactivate() { Object().SetActive(false); }

private:
    Routine Shine();

    // The banner's card, over which the shine runs.
    Ref<Engine::Graphic> _uiShiny;
    Ref<Engine::CanvasGroup> _canvasGroup;
    Ref<Engine::LocalizedText> _textArea;
    Ref<Gameplay::LevelsManager> _levelsManager;
};

// Adds the banner as a child of `parent`; it is up to the caller to activate or deactivate it.
LevelCompleteArea& MakeLevelCompleteArea(GameObject& parent, Gameplay::LevelsManager& levelsManager);
