/*
 * Leads a line with a hand along a pair that is looked up once per Show, so a change of the nodes
 * is seen only at the next Show.
 */
#pragma once

#include "game/tutorials/tutorial_base.hpp"

class NodeController;

namespace UI {

class TutorialLineWithHand;

/// A hand drags along the first open pair.
class InteractiveTutorial final : public TutorialBase {
public:
    InteractiveTutorial(NodeController& nodeController, TutorialLineWithHand& line);

    void Show() override;
    void Hide() override;

private:
    Ref<NodeController> _nodeController;
    Ref<TutorialLineWithHand> _line;
};

InteractiveTutorial& MakeInteractiveTutorial(GameObject& world, NodeController& nodeController);

} // namespace UI
