#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

namespace Services::Local {

std::string FileUrl(const std::filesystem::path& file);

/// Fetches a file:, http: or https: URL on a thread of its own. Destroying it gives the download up.
class Download final {
public:
    Download(std::string url, std::chrono::milliseconds timeout);
    ~Download();

    bool HasEnded() const;
    /// Waits for the end, once. Nothing when the download failed, or ran out of time.
    std::optional<std::string> Take() { return _body.get(); }

private:
    std::atomic<bool> _isGivenUp = false;
    /// Last, as its destructor waits for the thread.
    std::future<std::optional<std::string>> _body;
};

} // namespace Services::Local
