#pragma once

#include "engine/routines/routine.hpp"

#include <string>

namespace ExQiv::Core {

/// For a start-up step: gets the app's identifier and hands it to an outside service through `setUserId`.
/// A failure is logged under `logModule`, and the service goes without.
Routine RequestAppID(std::string logModule, std::function<void(const std::string&)> setUserId);

} // namespace ExQiv::Core
