/*
 * Compares the active scene's name with the game's at the start, and only on a mismatch runs a
 * routine that switches the objects off and waits for the match.
 */
#include "game/flow/game_scene_state.hpp"

#include "game/scenes/scene_names.hpp"
#include "framework/logging/log.hpp"
#include "engine/scene/scene.hpp"

namespace Gameplay::Core {

bool GameSceneState::IsReady() {
    return Engine::Scene::Current().ActiveName() == SceneNames::Game;
}

void GameSceneState::Start() {
    if (!IsReady()) {
        StartRoutine(HideUntilReady());
    }
}

Routine GameSceneState::HideUntilReady() {
    Log::Warning("GameSceneState", "Start");
    SetObjectsActive(false);
    co_await WaitUntil(IsReady);
    Log::Warning("GameSceneState", "Start - IsReady");
    // This also switches on an object that was inactive before the wait.
    SetObjectsActive(true);
}

void GameSceneState::SetObjectsActive(bool active) const {
    for (const Ref<GameObject>& object : _switchStateObjects) {
        object->SetActive(active);
    }
}

} // namespace Gameplay::Core
