/*
 * Holds the names that the versions list goes by in the log and on disk, and builds the path of
 * its file in the program's folder.
 */
#pragma once

#include "devtools/versions/paths.hpp"
#include "engine/host/program_folder.hpp"

namespace Kelvro::VersionsViewer::VersionsViewerConsts {

inline constexpr const char* PackageName = "Versions Viewer";
inline constexpr const char* LogTag = "[Versions Viewer]";
/// Written by cmake/versions.cmake.
inline constexpr const char* PackagesVersionsDataFileName = "build_packages_versions_data.txt";

inline std::string PackagesVersionsDataFilePath() {
    return Versions::Viewer::Common::Paths::Combine(Engine::ProgramFolder(), PackagesVersionsDataFileName);
}

} // namespace Kelvro::VersionsViewer::VersionsViewerConsts
