/*
 * Shows the first unused pair by handing its ends, lengthened by the overshoot, to a line with a
 * hand.
 */
#include "game/tutorials/interactive_tutorial.hpp"

#include "game/hints/dashes.hpp"
#include "game/modes/node_controller.hpp"
#include "game/tutorials/tutorial_line_with_hand.hpp"

namespace UI {

InteractiveTutorial::InteractiveTutorial(NodeController& nodeController, TutorialLineWithHand& line)
    : _nodeController(nodeController), _line(line) {}

void InteractiveTutorial::Show() {
    TutorialBase::Show();
    if (const std::vector<Gameplay::Node>& nodes = _nodeController->UnusedNodes(); !nodes.empty()) {
        const auto [from, to] = Gameplay::Dashes::EndsOf(nodes.front(), Overshoot);
        _line->Show(from, to);
    }
}

void InteractiveTutorial::Hide() {
    TutorialBase::Hide();
    // Also drops a line that still waits for its frame to appear.
    _line->Hide();
}

InteractiveTutorial& MakeInteractiveTutorial(GameObject& world, NodeController& nodeController) {
    GameObject& object = world.AddChild("InteractiveTutorial");
    // The line is made before the tutorial, whose Awake already calls Hide and so needs it.
    return object.Add<InteractiveTutorial>(nodeController, MakeTutorialLineWithHand(object));
}

} // namespace UI
