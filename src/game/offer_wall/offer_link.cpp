/*
 * Reads the parts of an account-linking address from JSON and joins them with the player's values
 * into one URL.
 */
#include "game/offer_wall/offer_link.hpp"

#include "engine/assets/json_reader.hpp"
#include "engine/network/percent_encoding.hpp"

#include <fmt/format.h>

namespace UI::Almedia {

// The braces fill the struct in the order of its fields. All four are strings, so a swapped pair
// would still compile.
OfferLink OfferLink::Read(const Engine::JsonReader& json) {
    return {json.Get<std::string>("address"), json.Get<std::string>("source_tag"),
            json.Get<std::string>("campaign"), json.Get<std::string>("partner_number")};
}

std::string OfferLink::Url(const std::string& accountId, const std::string& placement,
                           const std::string& advertisingId) const {
    // The account id goes out under three keys: click_id, asid and account_id.
    const std::pair<const char*, std::string_view> query[] = {
        {"utm_source", sourceTag}, {"utm_medium", "offer"}, {"utm_campaign", campaign},
        {"click_id", accountId},   {"sub1", partnerNumber}, {"sub2", placement},
        {"gaid", advertisingId},   {"asid", accountId},     {"account_id", accountId},
    };
    std::string url = address + "/link-account";
    char separator = '?';
    for (const auto& [key, value] : query) {
        // The exchange yields '?' once and '&' from then on:
        // "?utm_source=...&utm_medium=offer&...".
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), key, Engine::PercentEncoded(value));
    }
    return url;
}

} // namespace UI::Almedia
