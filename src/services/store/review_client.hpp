#pragma once

#include "services/task_of.hpp"

#include <string>

namespace Services {

struct ReviewOutcome {
    /// The name of the store's error code; empty when all went well.
    std::string error;
    /// What a request hands out, for the launch.
    std::string reviewInfo;
};

/// The store's in-app review. The store decides whether the player really sees it, and does not tell.
class IReviewClient {
public:
    virtual ~IReviewClient() = default;

    virtual TaskOf<ReviewOutcome> RequestReviewFlow() = 0;
    virtual TaskOf<ReviewOutcome> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};

} // namespace Services
