/*
 * Logs each review step under "store" and completes its task through `AnswerLater` with a default
 * `ReviewOutcome`, the same for both steps.
 */
#include "services/local/device/local_review_client.hpp"

#include "services/local/answer_later.hpp"
#include "services/local/event_log.hpp"

namespace Services::Local {

TaskOf<ReviewOutcome> LocalReviewClient::Answer(std::string_view step) {
    EventLog::Write("store", step);
    const TaskOf<ReviewOutcome> task;
    AnswerLater(*this, [task] { task.Complete({}); });
    return task;
}

} // namespace Services::Local
