#pragma once

#include "services/task_of.hpp"
#include "engine/network/download.hpp"

#include <variant>

/// Writes the list of the build's packages and their versions to the log.
namespace Kelvro::VersionsViewer::PackagesVersionsDataPrinter {

class TimeoutException final : public std::runtime_error {
public:
    explicit TimeoutException(std::chrono::milliseconds timeout);
};

/// The entry for start-up. It is silent, since a player's log has no use for the list.
void Print(bool copyToClipboard);

void PrintFromFile(const std::filesystem::path& path, bool copyToClipboard);
/// For a file that is reached only by its URL, as one inside a phone's package is. A plain path will do too.
Services::TaskOf<std::monostate> PrintAndroidAsync(std::string path, bool copyToClipboard);

/// Once `timeout` has passed, it aborts the request and fails with a `TimeoutException`.
Services::TaskOf<Engine::Download::Outcome> SendWebRequestAsync(std::string url,
                                                                std::chrono::milliseconds timeout);

void ProcessVersionsText(const std::string& text, bool copyToClipboard);

} // namespace Kelvro::VersionsViewer::PackagesVersionsDataPrinter
