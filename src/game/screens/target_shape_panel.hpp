#pragma once

#include "engine/ui/image.hpp"

namespace UI {

/// The card with the silhouette that the sponge is to take. It pops up with the level and goes after a win.
class TargetShapePanel final : public Engine::Component {
public:
    explicit TargetShapePanel(Engine::Image& targetShape) : _targetShape(targetShape) {}

    void Initialize(const Engine::Sprite& targetSprite) { _targetShape->SetSprite(targetSprite); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();

    Ref<Engine::Image> _targetShape;
};

} // namespace UI
