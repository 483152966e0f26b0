/*
 * Joins paths and turns them into trimmed text with forward slashes.
 */
#include "devtools/versions/paths.hpp"

#include "toolkit/extensions/strings.hpp"

#include <algorithm>

namespace Kelvro::Versions::Viewer::Common::Paths {

std::string Normalize(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return Extensions::Trim(path);
}

std::string Combine(const std::filesystem::path& folder, const std::filesystem::path& name) {
    // An absolute `name` replaces the folder, as `operator/` does for paths.
    return Normalize(folder / name);
}

} // namespace Kelvro::Versions::Viewer::Common::Paths
