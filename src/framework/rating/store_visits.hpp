#pragma once

#include "engine/routines/routine.hpp"

// The two ways to a rating in the store. Both note the visit in the save file, and mark the loss of focus as
// the rating's, so that no ad greets the player's return.
namespace ExQiv::Rating {

/// The review inside the app. The store's errors are logged, and count as no visit.
Routine StartAndroidNativeReviewEnumerator();

/// The app's page in the store. One that does not open counts as no visit.
void OpenAndroidMarketURL();

} // namespace ExQiv::Rating
