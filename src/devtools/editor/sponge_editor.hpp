#pragma once

#include "game/level/level.hpp"
#include "game/sponge/sponge.hpp"

namespace LevelEditor {

/// Shows the edited level's sponge, and follows changes of its foam from frame to frame.
class SpongeEditor final : public Engine::Component {
public:
    /// Empty while none is shown.
    Ref<Gameplay::Sponge> Sponge() const { return _sponge; }

    /// Keeps the sponge as long as its shape is the level's.
    void UpdateEditor(const Level& level);
    void RecreateSponge();
    void Clear();

    /// The sponge has a fresh material, without a stamp.
    Event<> MaterialInstantiated;

private:
    void Update() override;
    void CreateSponge();
    void InstantiateMaterial();

    Ref<const Level> _level;
    Ref<Gameplay::Sponge> _sponge;
    Gameplay::Sponges::SpongeTypes _spongeType{};
};

} // namespace LevelEditor
