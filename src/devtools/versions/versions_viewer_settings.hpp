#pragma once

#include <string>
#include <vector>

namespace Kelvro::VersionsViewer::Settings {

struct CategoryOverrides {
    bool IsDefault() const { return !dontPrintInBuild && !disabled; }

    std::string name;
    bool dontPrintInBuild = false;
    bool disabled = false;
};

struct FinderOverrides {
    bool IsDefault() const { return rootPath.empty() && versionOverride.empty() && !disabled; }

    std::string name;
    std::string rootPath;
    bool disabled = false;
    std::string versionOverride;
};

/// Which packages are listed, and how. Only overrides that differ from the default are stored, and their
/// names match whatever their case.
struct VersionsViewerSettings {
    /// The category of the packages that belong to no other.
    static constexpr const char* OtherPackages = "Other packages";

    static VersionsViewerSettings& Instance();

    void Reset() { *this = {}; }

    /// The stored entry, or else a default one with that name.
    CategoryOverrides GetCategoryOverrides(const std::string& categoryName) const;
    /// The entry of the first name that has one, or else a default one with the first name.
    FinderOverrides GetFinderOverrides(const std::vector<std::string>& names) const;

    void SetCategoryOverrides(const CategoryOverrides& entry);
    void SetFinderOverrides(const FinderOverrides& entry);
    void SetDontPrintInBuildForCategory(const std::string& categoryName, bool value);
    void SetVersionOverride(const std::string& finderName, std::string version);

    bool autoPrintOnStartup = true;
    bool copyVersionsToClipboard = false;
    std::vector<CategoryOverrides> overridesForCategories{{.name = OtherPackages, .dontPrintInBuild = true}};
    std::vector<FinderOverrides> overridesForFinders;
};

} // namespace Kelvro::VersionsViewer::Settings
