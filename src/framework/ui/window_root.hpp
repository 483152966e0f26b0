#pragma once

#include "engine/ui/rect_transform.hpp"

#include <string>

namespace ExQiv::UI {

/// The rectangle `name` on a new canvas, clear of the notch and the banner. It is the one to switch off when
/// the window closes: the safe area above it must stay active to hear of the banner.
RectTransform& MakeWindowRoot(const std::string& name, int sortOrder);

} // namespace ExQiv::UI
