#pragma once

#include "engine/core/math.hpp"

#include <functional>
#include <string>

namespace Services {

struct BiddingSettings {
    std::string appId;
    bool enableLogging = false;
    bool enableTesting = false;
    bool enableGeolocation = true;
};

struct BidRequest {
    enum class Kind { Banner, Video };

    Kind kind;
    Engine::IVec2 size;
    std::string slotId;
};

struct BidError {
    int code = 0;
    std::string message;
    /// The error in the form that the mediation's adapter reads.
    std::string native;
};

/// An ad network that bids for an ad slot before the mediation runs its own auction.
class IBiddingClient {
public:
    virtual ~IBiddingClient() = default;

    /// Starts the network, with the mediation as the receiver of its bids.
    virtual void Initialize(const BiddingSettings& settings) = 0;

    /// Calls one of the two later, on the main thread. A bid means something to the mediation only.
    virtual void RequestBid(const BidRequest& request, std::function<void(const std::string& bid)> onSuccess,
                            std::function<void(const BidError&)> onFailure) = 0;
};

} // namespace Services
