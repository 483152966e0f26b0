/*
 * Reads and writes the overrides for categories and finders, with templates that treat both entry
 * types alike. The getters return copies, so a change means getting an entry, altering it and
 * handing it to a setter, which adds, replaces or removes the stored one by name.
 */
#include "devtools/versions/versions_viewer_settings.hpp"

#include "toolkit/extensions/strings.hpp"
#include "engine/core/store.hpp"

#include <algorithm>

namespace Kelvro::VersionsViewer::Settings {
namespace {

auto FindNamed(auto& entries, const std::string& name) {
    return std::ranges::find_if(
        entries, [&](const auto& entry) { return Extensions::EqualsIgnoringCase(entry.name, name); });
}

template <class Entry>
Entry FirstStored(const std::vector<Entry>& entries, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // The order of the names decides, not that of the entries: for "A" and "B", the entry of
        // "B" counts when "A" has none.
        if (const auto stored = FindNamed(entries, name); stored != entries.end()) {
            return *stored;
        }
    }
    return {.name = names.at(0)};
}

template <class Entry>
void Store(std::vector<Entry>& entries, const Entry& entry) {
    const auto stored = FindNamed(entries, entry.name);
    if (stored == entries.end()) {
        if (!entry.IsDefault()) {
            entries.push_back(entry);
        }
    } else if (entry.IsDefault()) {
        // Nothing is lost, as FirstStored makes up the same default for a missing name. Turning
        // `dontPrintInBuild` off for the preset "Other packages" entry ends here.
        entries.erase(stored);
    } else {
        *stored = entry;
    }
}

} // namespace

VersionsViewerSettings& VersionsViewerSettings::Instance() {
    return Engine::Static<VersionsViewerSettings>();
}

CategoryOverrides VersionsViewerSettings::GetCategoryOverrides(const std::string& categoryName) const {
    return FirstStored(overridesForCategories, {categoryName});
}

FinderOverrides VersionsViewerSettings::GetFinderOverrides(const std::vector<std::string>& names) const {
    return FirstStored(overridesForFinders, names);
}

void VersionsViewerSettings::SetCategoryOverrides(const CategoryOverrides& entry) {
    Store(overridesForCategories, entry);
}

void VersionsViewerSettings::SetFinderOverrides(const FinderOverrides& entry) {
    Store(overridesForFinders, entry);
}

void VersionsViewerSettings::SetDontPrintInBuildForCategory(const std::string& categoryName, bool value) {
    // Starting from the stored entry keeps its `disabled` flag.
    CategoryOverrides entry = GetCategoryOverrides(categoryName);
    entry.dontPrintInBuild = value;
    SetCategoryOverrides(entry);
}

void VersionsViewerSettings::SetVersionOverride(const std::string& finderName, std::string version) {
    FinderOverrides entry = GetFinderOverrides({finderName});
    // An empty version takes the override back, and the entry goes too if nothing else in it is
    // set.
    entry.versionOverride = std::move(version);
    SetFinderOverrides(entry);
}

} // namespace Kelvro::VersionsViewer::Settings
