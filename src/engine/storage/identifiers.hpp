#pragma once

#include <string>

namespace Engine {

/// A random identifier in the form of a UUID, drawn at the first call and kept in the preferences.
std::string StoredIdentifier(const std::string& key);

/// The same for as long as the data folder lasts.
std::string DeviceUniqueIdentifier();

} // namespace Engine
