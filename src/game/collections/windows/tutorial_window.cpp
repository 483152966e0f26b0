/*
 * Lifts one widget above the dimmed screen and puts it back later. Show moves the widget under a
 * root inside the window's content, Follow lines that root up with the widget's old parent on
 * every late update, and Hide returns the widget to its former place. Only one widget's home is
 * remembered, so Hide must come before another Show.
 */
#include "game/collections/windows/tutorial_window.hpp"

#include "game/analysis/game_analytics.hpp"
#include "game/hints/hand_sprite.hpp"
#include "toolkit/animations/pulse_animation.hpp"

namespace CardsCollections::Views {
namespace {

/// Where the fingertip lies, in fractions of the widget's size.
constexpr Vec2 PointedAt{0.2f, 0.3f};

void Pulse(RectTransform& rect, float endValue) {
    rect.Add<Animations::PulseAnimation>(
        Animations::PulseSettings{.startOnAwake = true, .endValue = endValue});
}

} // namespace

void TutorialWindow::Show(RectTransform& highlightedObject) {
    _highlightedObject = highlightedObject.Object();
    // Parent and index have to be saved before SetParent, which replaces them. Follow then runs
    // before Open, so the window is already in place when it appears.
    _oldParent = _highlightedObject->Parent();
    _oldIndex = _highlightedObject->SiblingIndex();
    _highlightedObject->SetParent(&_highlightedRoot->Object(), false);
    Follow();
    Open(true);
}

void TutorialWindow::Hide() {
    Close(true);
    // The exchange empties the field, so a second Hide neither moves the widget nor sends the
    // event again, and Follow has nothing left to do.
    if (const Ref<GameObject> highlighted = std::exchange(_highlightedObject, nullptr)) {
        highlighted->SetParent(_oldParent.Get(), false);
        // The index counts among the children of the current parent, so it is set after the move
        // back.
        highlighted->SetSiblingIndex(_oldIndex);
        GameAnalytics::SendCollectionIntro("open_collection");
    }
    _oldParent = nullptr;
    _oldIndex = 0;
}

void TutorialWindow::Follow() {
    if (!_highlightedObject) {
        return;
    }
    const RectTransform& home = _oldParent->Rect();
    // The root takes the old parent's size and centre, so the widget's unchanged local layout
    // gives the same result as at home. The widget's area is measured after this; a widget at
    // (100, 200) of size (200, 100) puts the pointer at (140, 230).
    _highlightedRoot->SetSizeDelta(home.Size());
    _highlightedRoot->SetScreenPosition(home.ScreenArea().Center());
    const Engine::Area widget = _highlightedObject->Rect().ScreenArea();
    _pointer->SetScreenPosition(widget.min + PointedAt * widget.Size());
}

TutorialWindow& MakeTutorialWindow(GameObject& parent) {
    const WindowShell shell =
        MakeWindowShell(parent, "collections_pointer", Transition::Instant, Transition::Instant);
    RectTransform& root = AddRect(*shell.content, "highlighted").At(Anchor::Center, {0, 0}, {0, 0});

    RectTransform& halo = AddRect(root, "halo").Stretch(Margins::All(-14));
    Kit::MakePill(halo, Kit::Palette().sun);
    Pulse(halo, 1.1f);

    RectTransform& bubble = AddRect(root, "bubble").At(Anchor::BottomRight, {-16, -150}, {620, 190});
    bubble.SetPivot(Anchor::TopRight);
    Kit::MakeCard(bubble);
    Kit::MakeLabel(AddRect(Kit::AddFace(bubble), "text").Stretch({36, 18, 36, 18}), "collections_pointer");

    // From the lower left, so that the hand neither hides the button nor leaves the screen beside it.
    RectTransform& pointer = AddRect(*shell.content, "pointer").At(Anchor::Center, {0, 0}, Vec2(170));
    pointer.SetPivot(UI::HandSprite().pivot).Object().SetLocalRotation(Engine::Euler({0, 0, -62}));
    Kit::MakeIcon(pointer, "hand");
    Pulse(pointer, 0.85f);
    return shell.canvas->Object().Add<TutorialWindow>(shell, root, pointer);
}

} // namespace CardsCollections::Views
