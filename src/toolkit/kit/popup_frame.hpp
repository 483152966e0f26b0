#pragma once

#include "toolkit/kit/buttons.hpp"

namespace Kit {

struct PopupOptions {
    std::string titleTerm;
    /// Of the content area; the frame adds its margins. Up to 860 x 1250 fits every screen.
    Vec2 contentSize{760, 600};
    Color color = Palette().plum;
    bool hasCloseButton = true;
};

struct PopupFrame {
    /// The whole frame, to be animated.
    RectTransform& frame;
    Engine::Image& card;
    Engine::Image& titlePlate;
    Engine::LocalizedText& title;
    /// Named "close"; null when it was not asked for.
    Engine::Button* close;
    RectTransform& content;
};

/// The button named "close" on the top right corner of `frame`.
Engine::Button& MakeCloseButton(RectTransform& frame);

/// A card with a title plate in the middle of `parent`. It catches the touches on it; put a `MakeDimmer`
/// before it to catch the rest.
PopupFrame MakePopupFrame(GameObject& parent, const PopupOptions& options);

} // namespace Kit
