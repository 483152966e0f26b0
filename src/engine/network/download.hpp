#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

namespace Engine {

std::string FileUrl(const std::filesystem::path& file);

/// Fetches a file:, http: or https: URL on a thread of its own. Destroying it gives the download up.
class Download final {
public:
    struct Outcome {
        /// Nothing when the download failed, or ran out of time.
        std::optional<std::string> body;
        std::string error;
    };

    Download(std::string url, std::chrono::milliseconds timeout);
    ~Download();

    bool HasEnded() const;
    /// Waits for the end, once.
    Outcome Take() { return _outcome.get(); }

private:
    std::atomic<bool> _isGivenUp = false;
    /// Last, as its destructor waits for the thread.
    std::future<Outcome> _outcome;
};

} // namespace Engine
