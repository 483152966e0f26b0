#pragma once

#include "game/level/level.hpp"
#include "engine/render/sprite.hpp"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace LevelEditor {

/// The card with the level's name and the silhouette that a player is to match.
class EditorLevelTarget final : public Engine::Component {
public:
    EditorLevelTarget(GameObject& targetRoot, Engine::Text& levelText, Engine::Image& targetImage);

    /// Shows the target that saving `level` would bake. A level without bands has none.
    void UpdateEditor(const std::string& identifier, const Level::Parameters& level);
    void SetTargetSprite(const std::string& levelIndex, Engine::Sprite sprite);
    void Clear();

private:
    Ref<GameObject> _targetRoot;
    Ref<Engine::Text> _levelText;
    Ref<Engine::Image> _targetImage;
    /// In full, however much of it shows.
    std::string _title;
};

/// On a canvas of its own, which shows in the editor and in the tester.
EditorLevelTarget& MakeEditorLevelTarget();

} // namespace LevelEditor
