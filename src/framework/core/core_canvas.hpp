#pragma once

#include "engine/scene/component.hpp"

namespace ExQiv::Core::UI {

/// The canvas that lies over every scene and holds the framework's shared screens.
class CoreCanvas final : public Engine::Component {
public:
    /// The part of it that neither a notch nor the banner covers.
    GameObject& Content() const { return *_content; }

private:
    void Awake() override;

    Ref<GameObject> _content;
};

} // namespace ExQiv::Core::UI
