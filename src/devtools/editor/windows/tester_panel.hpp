#pragma once

#include "devtools/tester/editor_gameplay_initializer.hpp"

namespace LevelEditor {

class Prompts;

/// The buttons that start the tester, and those that work it.
class TesterPanel final : public Engine::Owner {
public:
    TesterPanel(LevelEditorReferences& references, Prompts& prompts)
        : _references(references), _prompts(prompts), _initializer(references) {}

    bool IsPlaying() const { return static_cast<bool>(_initializer.Tester()); }

    void DrawStart();
    /// While it is playing.
    void DrawControls();

private:
    void Play(bool inOrder);

    LevelEditorReferences& _references;
    Prompts& _prompts;
    Tester::EditorGameplayInitializer _initializer;
    std::string _order = "0, 1, 2";
    bool _isInOrder = false;
};

} // namespace LevelEditor
