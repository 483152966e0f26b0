/*
 * Reads a text of package versions from a file or a URL and writes it to the log line by line,
 * under one tag. PrintFromFile does so at once, while PrintAndroidAsync starts a coroutine that
 * waits for SendWebRequestAsync. Both hand the text to ProcessVersionsText, which can also put it
 * on the clipboard. A missing file or a download without a body ends in a warning.
 */
#include "devtools/versions/packages_versions_data_printer.hpp"

#include "devtools/versions/versions_viewer_consts.hpp"
#include "framework/identity/tasks.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/debug.hpp"
#include "engine/host/app.hpp"

#include <fmt/format.h>

namespace Kelvro::VersionsViewer::PackagesVersionsDataPrinter {
namespace {

namespace Async = Common::Async;
using Engine::Download;
using Services::TaskOf;
using std::chrono::milliseconds;
using VersionsViewerConsts::LogTag;

constexpr milliseconds RequestTimeout{10'000};
constexpr const char* Rule = "=============================";

void Say(std::string_view text) {
    Engine::Debug::Log(fmt::format("{} {}", LogTag, text));
}

void Warn(std::string_view text) {
    Engine::Debug::LogWarning(fmt::format("{} {}", LogTag, text));
}

void SayEachLine(std::string_view text) {
    // At the last line `find` gives npos, so `substr` takes the rest and the loop ends. "a\nb"
    // gives two lines, and "a\n" gives "a" and an empty one.
    for (std::size_t start = 0, end = 0; end != text.npos; start = end + 1) {
        end = text.find('\n', start);
        Say(fmt::format("   {}", text.substr(start, end - start)));
    }
}

// The parameters are taken by value, since a coroutine can outlive the strings of its caller.
Routine SendWebRequest(TaskOf<Download::Outcome> task, std::string url, milliseconds timeout) {
    // Its own limit only ends a request that nobody is watching, while the app is paused.
    Download download(url, 2 * timeout);
    Async::CancellationSource delay;
    delay.CancelAfter(timeout);
    co_await WaitUntil([&] { return download.HasEnded() || delay.Token().IsCancellationRequested(); });
    // The download is asked, not the delay: one that ended in the same step as the delay still
    // delivers its outcome.
    if (!download.HasEnded()) {
        throw TimeoutException(timeout);
    }
    task.Complete(download.Take());
}

Routine PrintFromUrl(TaskOf<std::monostate> task, std::string path, bool copyToClipboard) {
    const bool isUrl = path.find("://") != path.npos;
    const auto request = SendWebRequestAsync(isUrl ? path : Engine::FileUrl(path), RequestTimeout);
    co_await request.Completion();
    if (const Download::Outcome& outcome = request.Result(); outcome.body) {
        ProcessVersionsText(*outcome.body, copyToClipboard);
    } else {
        Warn(fmt::format("failed: {}\nPath: {}", outcome.error, path));
    }
    task.Complete({});
}

} // namespace

TimeoutException::TimeoutException(milliseconds timeout)
    : std::runtime_error(fmt::format("The request timed out after {} ms.", timeout.count())) {}

void Print(bool /*copyToClipboard*/) {}

void PrintFromFile(const std::filesystem::path& path, bool copyToClipboard) {
    // With an error code the check returns false instead of throwing, so a path that can't be
    // examined gets the same warning.
    if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored)) {
        ProcessVersionsText(Engine::Resources::ReadFile(path), copyToClipboard);
    } else {
        Warn("File not found: " + path.string());
    }
}

TaskOf<std::monostate> PrintAndroidAsync(std::string path, bool copyToClipboard) {
    return Async::Tasks::Run<std::monostate>(PrintFromUrl, std::move(path), copyToClipboard);
}

TaskOf<Download::Outcome> SendWebRequestAsync(std::string url, milliseconds timeout) {
    return Async::Tasks::Run<Download::Outcome>(SendWebRequest, std::move(url), timeout);
}

void ProcessVersionsText(const std::string& text, bool copyToClipboard) {
    if (text.empty()) {
        return Warn("Empty versions text");
    }
    Say(Rule);
    Say("=== Packages and Versions === ");
    Say(Rule);
    SayEachLine(text);
    if (copyToClipboard) {
        // The clipboard gets the text as it was read, without the tag and indent of the log.
        Engine::App::Current().GetHost().SetClipboard(text);
        Say(Rule);
        Say("Copied versions to clipboard!");
    }
    Say(Rule);
}

} // namespace Kelvro::VersionsViewer::PackagesVersionsDataPrinter
