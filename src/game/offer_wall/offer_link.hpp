#pragma once

#include <string>

namespace Engine {
class JsonReader;
}

namespace UI::Almedia {

/// The address at which the rewards service links a player's account: assets/ads/offer_wall.json.
struct OfferLink {
    std::string address;
    std::string sourceTag;
    std::string campaign;
    std::string partnerNumber;

    static OfferLink Read(const Engine::JsonReader& json);

    /// Every value is percent-encoded, so none can add to the query or leave it.
    std::string Url(const std::string& accountId, const std::string& placement,
                    const std::string& advertisingId) const;
};

} // namespace UI::Almedia
