/*
 * Writes the current level's number into the title; it listens to no events, so `Initialize` has
 * to be called again for each level.
 */
#include "game/screens/level_text_area.hpp"

#include "game/level/levels_manager.hpp"

namespace Gameplay {

LevelTextArea::LevelTextArea(Engine::LocalizedText& levelText, LevelsManager& levelsManager)
    : _levelText(levelText), _levelsManager(levelsManager) {}

void LevelTextArea::Initialize() {
    _levelText->SetTerm("game_level");
    _levelText->SetParameter("0", _levelsManager->LevelNumber());
}

} // namespace Gameplay
