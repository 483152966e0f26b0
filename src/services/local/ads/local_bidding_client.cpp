/*
 * Plays an ad network without a real one: initialization is only logged, and each request is
 * answered later with either a made-up bid or a "no bid" error, depending on the answer set at
 * construction.
 */
#include "services/local/ads/local_bidding_client.hpp"

#include "services/local/answer_later.hpp"
#include "services/local/event_log.hpp"

namespace Services::Local {

void LocalBiddingClient::Initialize(const BiddingSettings& settings) {
    EventLog::WriteJson("mediation", "initialize_bidding",
                        {{"logging", settings.enableLogging},
                         {"testing", settings.enableTesting},
                         {"geolocation", settings.enableGeolocation}});
}

void LocalBiddingClient::RequestBid(const BidRequest& request,
                                    std::function<void(const std::string&)> onSuccess,
                                    std::function<void(const BidError&)> onFailure) {
    // The bid is plain text such as "banner 320x50".
    const std::string bid =
        fmt::format("{} {}x{}", request.kind == BidRequest::Kind::Banner ? "banner" : "video", request.size.x,
                    request.size.y);
    // The bid and both callbacks are captured by copy, because the references passed in may be
    // gone when the answer is given.
    AnswerLater(*this, [=, this] {
        if (_answer == AdsAnswer::NoFill) {
            onFailure({1, "Nobody bids for this slot.", "no_bid"});
        } else {
            onSuccess(bid);
        }
    });
}

} // namespace Services::Local
