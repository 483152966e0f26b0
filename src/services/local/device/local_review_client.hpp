#pragma once

#include "services/store/review_client.hpp"

namespace Services::Local {

/// A store that writes both steps to the event log and, as a real one may, shows nothing.
class LocalReviewClient final : public IReviewClient, public Engine::Owner {
public:
    TaskOf<ReviewOutcome> RequestReviewFlow() override { return Answer("request_review"); }
    TaskOf<ReviewOutcome> LaunchReviewFlow(const std::string&) override { return Answer("launch_review"); }

private:
    TaskOf<ReviewOutcome> Answer(std::string_view step);
};

} // namespace Services::Local
