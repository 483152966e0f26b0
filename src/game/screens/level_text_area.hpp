#pragma once

#include "engine/text/localized_text.hpp"

namespace Gameplay {

class LevelsManager;

/// The HUD's title: the number of the level that is being played.
class LevelTextArea final : public Engine::Component {
public:
    LevelTextArea(Engine::LocalizedText& levelText, LevelsManager& levelsManager);

    void Initialize();

private:
    Ref<Engine::LocalizedText> _levelText;
    Ref<LevelsManager> _levelsManager;
};

} // namespace Gameplay
