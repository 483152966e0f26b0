#include "game/skins/skin_window.hpp"

#include "framework/ui/safe_area_banner_tracker.hpp"
#include "toolkit/kit/pop_in_animation.hpp"

namespace Gameplay::Skins {

SkinWindow MakeSkinWindow(const std::string& name, int sortOrder, const Kit::PopupOptions& options) {
    // The safe area stays active while the window is closed, so that it hears of the banner.
    GameObject& canvas = Kit::MakeCanvas(name + "_canvas", sortOrder).Object();
    RectTransform& root = AddRect(ExQiv::UI::Areas::MakeSafeContent(canvas).Object(), name);
    Kit::MakeDimmer(root).Rect().Stretch(Margins::All(-Engine::ReferenceScreen.y));
    const Kit::PopupFrame popup = Kit::MakePopupFrame(root, options);
    popup.frame.Add<Kit::PopInAnimation>(0.7f);
    return {root, popup};
}

} // namespace Gameplay::Skins
