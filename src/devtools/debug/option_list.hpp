#pragma once

#include "devtools/debug/option_category.hpp"

namespace Debugging {

/// The members of `DebugPanelOptions` under the names and categories that the panel shows.
std::vector<OptionCategory> ListOptions();

} // namespace Debugging
