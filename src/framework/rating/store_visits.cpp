/*
 * Sends the player to the store's rating, by an in-app review in two awaited stages or by the
 * store page in the browser. Either way the focus reason is set before leaving and emptied again
 * on failure, and the visit is saved only on success.
 */
#include "framework/rating/store_visits.hpp"

#include "framework/core/application_focus_tracker.hpp"
#include "framework/io/saves.hpp"
#include "framework/logging/log.hpp"
#include "framework/rating/rating_data_block.hpp"
#include "services/browser/browser.hpp"
#include "services/browser/links.hpp"
#include "services/services.hpp"
#include "services/store/review_client.hpp"

namespace ExQiv::Rating {
namespace {

using namespace Core::ApplicationFocus;

// `RateUs::IsAllowedToReview` reads this flag: once set, it bars further prompts unless the rules
// allow repeating.
void NoteVisit() {
    auto& data = IO::DataBlocks::RatingDataBlock::Get();
    data.isNativeUIWasUsed = true;
    Saves::Save(data);
}

} // namespace

Routine StartAndroidNativeReviewEnumerator() {
    auto& reviewManager = Services::Get<Services::IReviewClient>();
    const auto request = reviewManager.RequestReviewFlow();
    co_await request.Completion();
    if (!request.Result().error.empty()) {
        Log::Warning(fmt::format("Start review was unsuccessful. Error: {}", request.Result().error));
        // The focus reason has not been set yet, so there is nothing to undo.
        co_return;
    }

    // Set ahead of the launch, since focus can be lost before its completion is reported.
    ApplicationFocusTracker::SetFocusReason(FocusReasonNames::RateUs);
    const auto launch = reviewManager.LaunchReviewFlow(request.Result().reviewInfo);
    co_await launch.Completion();
    if (!launch.Result().error.empty()) {
        ApplicationFocusTracker::SetFocusReason(FocusReasonNames::Empty);
        Log::Warning("Rating",
                     fmt::format("Start review was unsuccessful. Error: {}.", launch.Result().error));
        co_return;
    }
    NoteVisit();
}

void OpenAndroidMarketURL() {
    ApplicationFocusTracker::SetFocusReason(FocusReasonNames::RateUs);
    if (Services::Get<Services::IBrowser>().Open(Services::Links::StorePage())) {
        NoteVisit();
    } else {
        ApplicationFocusTracker::SetFocusReason(FocusReasonNames::Empty);
    }
}

} // namespace ExQiv::Rating
