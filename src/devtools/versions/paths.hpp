#pragma once

#include <filesystem>
#include <string>

namespace Kelvro::Versions::Viewer::Common::Paths {

/// With slashes for backslashes, and without white space at its ends.
std::string Normalize(std::string path);
/// The result is normalised.
std::string Combine(const std::filesystem::path& folder, const std::filesystem::path& name);

} // namespace Kelvro::Versions::Viewer::Common::Paths
