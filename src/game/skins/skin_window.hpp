#pragma once

#include "toolkit/kit/popup_frame.hpp"

namespace Gameplay::Skins {

/// A dimmed screen with a frame that pops up clear of the notch and the banner.
struct SkinWindow {
    /// Holds all that is shown, and is to carry the panel.
    RectTransform& root;
    Kit::PopupFrame popup;
};

SkinWindow MakeSkinWindow(const std::string& name, int sortOrder, const Kit::PopupOptions& options);

} // namespace Gameplay::Skins
