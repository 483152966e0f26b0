#pragma once

#include <deque>
#include <string>

namespace Engine {

/// What the tools' windows need of the mouse and the keyboard beyond what `Input` knows. The host and tests
/// post it to `Static<GuiInput>()`; it is dropped while no tool is enabled.
class GuiInput final {
public:
    struct Modifiers {
        bool control = false;
        bool shift = false;
    };

    /// A key by its name, such as "Return" or "A", also when it repeats.
    void PostKey(std::string key, Modifiers modifiers);
    void PostText(std::string text);
    /// In notches, away from the user.
    void PostWheel(float notches) { _wheel += notches; }
    void SetModifiers(Modifiers modifiers) { _modifiers = modifiers; }

    /// Hands Dear ImGui this frame's share. Each key gets a frame of its own.
    void Feed();
    void Clear();

private:
    struct Stroke {
        std::string key;
        Modifiers modifiers;
        std::string text;
    };

    void FeedStrokes();

    std::deque<Stroke> _strokes;
    Modifiers _modifiers;
    float _wheel = 0;
};

} // namespace Engine
