#pragma once

#include "game/level/level.hpp"
#include "engine/render/sprite.hpp"

#include <map>
#include <optional>

class NodeController;

namespace Engine {
class SpriteRenderer;
}

namespace Gameplay {

class DashedLine;
struct SpongesSettings;

/// From `CreateLines` until `Reset`, keeps a dashed line on every node pair that has no band.
class DashedLineController final : public Engine::Component {
public:
    DashedLineController(NodeController& nodeController, const SpongesSettings& spongesSettings,
                         Engine::SpriteRenderer& mask);

    /// `offset` lengthens each line at both ends, by that share of its pair's length.
    void CreateLines(const Level::Parameters& levelParameters, std::optional<Color> overrideColor = {},
                     bool disableBlinking = false, float offset = 0);
    /// Call it once the undone band's pair is open again. That pair gets a line even if it never had one.
    void OnUndo();
    void Reset();

    /// Those that are shown.
    const std::vector<Ref<DashedLine>>& Lines() const { return _lines; }

private:
    struct Style {
        Color color;
        bool disableBlinking = false;
        float offset = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void OnNodeDestroyed(const Node& node);
    void ShowOpenPairs();
    void ShowLine(const Node& node);
    const Engine::Sprite& SpongeBlack(Sponges::SpongeTypes spongeType);

    Ref<NodeController> _nodeController;
    const SpongesSettings& _spongesSettings;
    Ref<Engine::SpriteRenderer> _mask;
    /// The sponges' silhouettes, each drawn when it is first needed.
    std::map<Sponges::SpongeTypes, Engine::Sprite> _spongeBlacks;
    /// Empty while no lines are wanted.
    std::optional<Style> _style;
    std::vector<Ref<DashedLine>> _lines;
    /// Hidden, because their pairs have bands.
    std::vector<Ref<DashedLine>> _oldLines;
};

DashedLineController& MakeDashedLineController(GameObject& parent, NodeController& nodeController);

} // namespace Gameplay
