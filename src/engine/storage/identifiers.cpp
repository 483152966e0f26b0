#include "engine/storage/identifiers.hpp"

#include "engine/core/random.hpp"
#include "engine/storage/preferences.hpp"

namespace Engine {

std::string StoredIdentifier(const std::string& key) {
    std::string identifier = Preferences::GetString(key);
    if (identifier.empty()) {
        identifier = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
        for (char& digit : identifier) {
            if (digit == 'x') {
                digit = "0123456789abcdef"[Random::Index(16)];
            }
        }
        Preferences::SetString(key, identifier);
    }
    return identifier;
}

std::string DeviceUniqueIdentifier() {
    return StoredIdentifier("device_id");
}

} // namespace Engine
