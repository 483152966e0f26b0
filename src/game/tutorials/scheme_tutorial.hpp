#pragma once

#include "game/tutorials/tutorial_base.hpp"

class NodeController;

namespace Gameplay {
class DashedLineController;
}

namespace UI {

/// Steady white lines on all open pairs.
class SchemeTutorial final : public TutorialBase {
public:
    /// Not the hints' controller: this one is reset after every band.
    explicit SchemeTutorial(Gameplay::DashedLineController& dashedLineController);

    void Show() override;
    void Hide() override;

private:
    Ref<Gameplay::DashedLineController> _dashedLineController;
};

SchemeTutorial& MakeSchemeTutorial(GameObject& world, NodeController& nodeController);

} // namespace UI
