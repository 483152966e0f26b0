/*
 * Reads the consent settings from JSON and reports an empty list of purposes as a failure of that
 * key, since a player would then have nothing to allow one by one.
 */
#pragma once

#include "engine/assets/json_reader.hpp"

namespace UCM {

struct UserConsentSettings {
    static constexpr const char* ResourcePath = "UserConsentSettings";

    std::string version;
    /// What the player can allow one by one.
    std::vector<std::string> purposes;

    static UserConsentSettings Read(const Engine::JsonReader& json) {
        // The initializers follow the order in which the fields are declared.
        UserConsentSettings settings{json.Get<std::string>("version"),
                                     json.Get<std::vector<std::string>>("purposes")};
        if (settings.purposes.empty()) {
            json["purposes"].Fail("must not be empty");
        }
        return settings;
    }
};

} // namespace UCM
