/*
 * Fetches a URL with libcurl on a thread started by the constructor, and keeps the outcome in a
 * future. The thread reads the give-up flag inside the object, so the object must stay in place
 * until the thread ends.
 */
#include "engine/network/download.hpp"

#include "engine/network/percent_encoding.hpp"

#include <curl/curl.h>

namespace Engine {
namespace {

constexpr std::size_t LargestBody = 4 << 20;

std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Returning less than `count` makes libcurl fail the transfer. A body of exactly 4194304 bytes
    // still passes; one more byte does not.
    return body.append(bytes, count).size() <= LargestBody ? count : 0;
}

int ShouldAbort(void* isGivenUp, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Anything but 0 makes libcurl abort.
    return *static_cast<std::atomic<bool>*>(isGivenUp);
}

Download::Outcome Perform(const std::string& url, std::chrono::milliseconds timeout,
                          std::atomic<bool>* isGivenUp) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) {
        return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
    }
    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "file,http,https");
    // A server must not be able to send us to a file of this machine.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Turns HTTP answers of 400 and above into errors, instead of delivering their pages as
    // bodies.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals, which don't suit a program with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // To libcurl, 0 means no time-out at all.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max<long>(timeout.count(), 1));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, isGivenUp);
    if (const CURLcode code = curl_easy_perform(curl); code != CURLE_OK) {
        // What had arrived by then is dropped, so a body is a complete one.
        return {.error = curl_easy_strerror(code)};
    }
    return {.body = std::move(body)};
}

} // namespace

std::string FileUrl(const std::filesystem::path& file) {
    std::error_code ignored;
    return "file://" +
           PercentEncoded(std::filesystem::weakly_canonical(absolute(file, ignored), ignored).string(), "/");
}

Download::Download(std::string url, std::chrono::milliseconds timeout)
    : _outcome(std::async(std::launch::async, Perform, std::move(url), timeout, &_isGivenUp)) {}

Download::~Download() {
    // Set before the future's destructor waits, which would otherwise last until the transfer
    // ended by itself.
    _isGivenUp = true;
}

bool Download::HasEnded() const {
    // Must not be asked after `Take`, which empties the future.
    return _outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace Engine
