#pragma once

#include "engine/scene/component.hpp"

namespace Engine {
class Canvas;
}

namespace UI {

class ClickBlocker;
class HintButton;

/// The guided first hint: dims all but the hint button, and points at that until it is tapped.
class HintTutorial final : public Engine::Component {
public:
    /// `canvas` holds the button and this tutorial.
    HintTutorial(HintButton& hint, Engine::Canvas& canvas, ClickBlocker& blockBg, GameObject& hand);

    void Show();
    void Hide();
    void HandSetActive(bool active) { _hand->SetActive(active); }

private:
    void Awake() override;

    Ref<HintButton> _hint;
    Ref<Engine::Canvas> _canvas;
    Ref<ClickBlocker> _blockBg;
    Ref<GameObject> _hand;
};

/// `slot` holds the button.
HintTutorial& MakeHintTutorial(GameObject& slot, HintButton& hint);

} // namespace UI
