#pragma once

#include "game/screens/game_mode_ui_config.hpp"
#include "engine/scene/component.hpp"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace UI {

/// Counts the bands that are still to be placed, or the cuts still to be made.
class BandsPanel final : public Engine::Component {
public:
    /// The panel slides between its present x and `levelEndXPos`, where it starts.
    BandsPanel(GameModeUIConfig config, Engine::Text& bandsText, Engine::Image& levelTargetImage,
               float levelEndXPos);

    /// Slides in, and forgets what the last attempt was about to show.
    void Initialize(Gameplay::GameMode gameMode, int bandsCount);
    /// The panel leaves with the last band.
    void DecreaseBandAmount();
    void ChangeBandAmount(int amount);

    int BandsLeft() const { return _bandsLeft; }

private:
    void Awake() override;

    Routine ShowCount(bool leavesAtZero);
    void Pulse();
    void GoAway();

    GameModeUIConfig _config;
    Ref<Engine::Text> _bandsText;
    Ref<Engine::Image> _levelTargetImage;
    float _initialXPos = 0;
    float _levelEndXPos;
    int _bandsLeft = 0;
    Engine::Scope _attempt;
};

/// Dresses `rect`, which stands where the panel is to rest. The panel's own `Image` is its background.
BandsPanel& MakeBandsPanel(Engine::RectTransform& rect);

} // namespace UI
