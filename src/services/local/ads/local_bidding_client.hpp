#pragma once

#include "services/bidding/bidding_client.hpp"
#include "services/local/local_settings.hpp"
#include "engine/core/owner.hpp"

namespace Services::Local {

/// Bids for every slot, unless "ads" in services.json says that there are no ads.
class LocalBiddingClient final : public IBiddingClient, public Engine::Owner {
public:
    explicit LocalBiddingClient(AdsAnswer answer) : _answer(answer) {}

    void Initialize(const BiddingSettings& settings) override;
    void RequestBid(const BidRequest& request, std::function<void(const std::string&)> onSuccess,
                    std::function<void(const BidError&)> onFailure) override;

private:
    AdsAnswer _answer;
};

} // namespace Services::Local
