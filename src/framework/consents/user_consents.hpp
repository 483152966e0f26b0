#pragma once

#include "engine/routines/routine.hpp"

/// What the player has agreed to, and the windows in which they can change it.
namespace ExQiv::Core::Consents::UserConsents {

bool HasUserConsent();
/// Whether the settings should offer the consent-management screen.
bool NeedShowCMPButton();

// Each ends when its window has been closed.
Routine ShowGDPREnumerator();
Routine ShowCMPEnumerator();

void RemoveGDPRConsent();

} // namespace ExQiv::Core::Consents::UserConsents

namespace UserConsents = ExQiv::Core::Consents::UserConsents;
