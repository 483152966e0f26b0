/*
 * Makes damaged copies of a JSON document, each with one fault. EveryDamageTo first cuts the whole
 * text at several lengths, then walks down from each top-level member. At each place AddDamage
 * removes the value, replaces it by other kinds and by extremes of its own kind, and goes on to
 * its children. The original is never changed, so faults do not add up.
 */
#include "playtests/soak/damage.hpp"

namespace {

/// The items of a long list are all read by the same code.
constexpr std::size_t ItemsOfAList = 8;
constexpr std::size_t Cuts = 8;

std::vector<Json> ExtremesOf(const Json& value) {
    if (value.is_number()) {
        return {0, -1, INT_MIN, INT_MAX, 1e30};
    }
    if (value.is_boolean()) {
        return {!value.get<bool>()};
    }
    if (value.is_string()) {
        return {"", std::string(5000, 'x')};
    }
    // Constructing from the type alone gives an empty object or list.
    return {Json(value.type())};
}

std::vector<Json> OtherKindsThan(const Json& value) {
    return {nullptr, value.is_string() ? Json(7) : Json("text"),
            value.is_array() ? Json{{"a", 1}} : Json{{1}}};
}

// Takes the document by value and so removes from a copy. A list needs its position as a number,
// an object the member's name.
Json Without(Json document, const Json::json_pointer& place) {
    Json& parent = document[place.parent_pointer()];
    parent.is_array() ? parent.erase(std::stoul(place.back())) : void(parent.erase(place.back()));
    return document;
}

void AddDamage(const Json& document, const std::string& key, const Json::json_pointer& place,
               std::vector<Damage>& all) {
    const Json& value = document[place];
    all.push_back({place.to_string() + " missing", key, true, Without(document, place).dump()});
    for (const bool isWellFormed : {false, true}) {
        for (const Json& other : isWellFormed ? ExtremesOf(value) : OtherKindsThan(value)) {
            Json damaged = document;
            damaged[place] = other;
            // The precision cuts the shown value to 20 characters, as the long string would flood
            // the message.
            all.push_back({fmt::format("{} = {:.20}", place.to_string(), other.dump()), key, isWellFormed,
                           damaged.dump()});
        }
    }

    if (value.is_object()) {
        for (const auto& member : value.items()) {
            // `key` stays the top-level member however deep the damage lies.
            AddDamage(document, key, place / member.key(), all);
        }
    }
    for (std::size_t i = 0; value.is_array() && i < std::min(value.size(), ItemsOfAList); ++i) {
        AddDamage(document, key, place / i, all);
    }
}

} // namespace

std::vector<Damage> EveryDamageTo(const Json& document) {
    std::vector<Damage> all;
    const std::string text = document.dump();
    for (std::size_t cut = 0; cut < Cuts; ++cut) {
        // Spreads the cuts evenly from 0 to one byte less than the whole: 71 bytes give 0, 10, 20
        // and so on up to 70. The complete text is never among them.
        const std::size_t length = (text.size() - 1) * cut / (Cuts - 1);
        all.push_back(
            {.description = fmt::format("cut to {} bytes", length), .text = text.substr(0, length)});
    }
    for (const auto& member : document.items()) {
        AddDamage(document, member.key(), Json::json_pointer() / member.key(), all);
    }
    return all;
}
