#pragma once

#include "game/collections/animations/common_animation.hpp"
#include "game/collections/tiles/tile_parts.hpp"

namespace CardsCollections::Views {

/// What every window of the collections is built on.
struct WindowShell {
    Ref<Engine::Canvas> canvas;
    Ref<Engine::Image> dimmer;
    /// Active only while the window shows, so that what moves in it starts anew each time.
    Ref<GameObject> content;
    // Either may be missing.
    Ref<Collections::Animations::CommonAnimation> openAnimation;
    Ref<Collections::Animations::CommonAnimation> closeAnimation;
};

enum class Transition { Fade, Instant };

/// A closed window over a dimmed screen. `parent` is the safe area.
WindowShell MakeWindowShell(GameObject& parent, std::string name, Transition opening = Transition::Fade,
                            Transition closing = Transition::Fade);

class CommonWindow : public Engine::Component {
public:
    /// `resources` outlive the window.
    virtual void Initialize(const CollectionsResources& resources) { _resources = &resources; }

    void Open(bool withAnimation);
    void Close(bool withAnimation);
    /// False from the moment of `Close`, while the window may still be fading.
    bool IsOpened() const { return _isOpened; }

protected:
    explicit CommonWindow(WindowShell shell) : _shell(std::move(shell)) {}

    const CollectionsResources& Resources() const { return *_resources; }
    WaitWhile UntilClosed() const;

    /// Lets a click close the window and then do `afterwards`. A second click, on the fading window, is
    /// ignored.
    void CloseOn(Event<>& clicked, Engine::Action afterwards = {});

    /// Told when the window has finished opening, and when it begins to close.
    virtual void SetInteractive(bool /*value*/) {}

private:
    void InternalOpen();
    void InternalClose();

    WindowShell _shell;
    const CollectionsResources* _resources = nullptr;
    bool _isOpened = false;
};

} // namespace CardsCollections::Views
