#pragma once

#include "game/level/level.hpp"
#include "game/stage/game_cameras.hpp"

#include <optional>

namespace LevelEditor {

/// Places the editor's cameras where the game's stand during a level, or after a win.
class EditorCamera final : public Engine::Component {
public:
    enum class EditorCameraPositionType { Away, Near };

    /// Narrows the cameras' view to the play area and the target card.
    explicit EditorCamera(Gameplay::GameCameras cameras);

    Engine::Camera& GameplayCamera() const { return *_cameras.gameplayCamera; }

    EditorCameraPositionType PositionType() const { return _positionType; }
    void SetPositionType(EditorCameraPositionType positionType);

    void UpdateEditor(const Level& level);
    void Clear() { _positionType = EditorCameraPositionType::Away; }

    /// Keeps the play area within the middle `share` of the screen's width.
    void KeepWithin(float share);

private:
    void UpdateCameraPosition();

    Gameplay::GameCameras _cameras;
    float _playAreaAspect;
    EditorCameraPositionType _positionType = EditorCameraPositionType::Away;
    Ref<const Level> _level;
};

} // namespace LevelEditor
