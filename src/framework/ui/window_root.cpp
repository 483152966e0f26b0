/*
 * Nests a canvas, a safe area that starts following the banner on awake, and the named rectangle,
 * returning the innermost.
 */
#include "framework/ui/window_root.hpp"

#include "framework/ui/safe_area_banner_tracker.hpp"
#include "toolkit/kit/widgets.hpp"

namespace ExQiv::UI {

RectTransform& MakeWindowRoot(const std::string& name, int sortOrder) {
    GameObject& canvas = Kit::MakeCanvas(name + "_canvas", sortOrder).Object();
    return AddRect(Areas::MakeSafeContent(canvas).Object(), name);
}

} // namespace ExQiv::UI
