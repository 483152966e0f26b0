#pragma once

#include "game/stage/level_end_fx.hpp"

/// The game scene's three effects.
class LevelEndFXs final : public Engine::Component {
public:
    LevelEndFXs(LevelEndFX& win, LevelEndFX& lose, LevelEndFX& hintUnlock)
        : _win(win), _lose(lose), _hintUnlock(hintUnlock) {}

    LevelEndFX& WinFX() const { return *_win; }
    LevelEndFX& LoseFX() const { return *_lose; }
    LevelEndFX& HintUnlockFX() const { return *_hintUnlock; }

private:
    Ref<LevelEndFX> _win;
    Ref<LevelEndFX> _lose;
    Ref<LevelEndFX> _hintUnlock;
};

/// On canvases of their own: the win and the loss behind the results' texts, the hint's over the popups.
LevelEndFXs& MakeLevelEndFXs(GameObject& parent);
