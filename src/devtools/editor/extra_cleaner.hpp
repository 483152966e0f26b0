#pragma once

#include "engine/scene/component.hpp"

namespace LevelEditor {

/// Sweeps up whatever the previews have left under their objects.
class ExtraCleaner final : public Engine::Component {
public:
    explicit ExtraCleaner(std::vector<Ref<GameObject>> parents) : _extraCleanParents(std::move(parents)) {}

    void CleanUp() {
        for (const Ref<GameObject>& parent : _extraCleanParents) {
            std::ranges::for_each(parent->Children(), &GameObject::Destroy);
        }
    }

private:
    std::vector<Ref<GameObject>> _extraCleanParents;
};

} // namespace LevelEditor
