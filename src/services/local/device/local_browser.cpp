/*
 * Logs each URL before deciding whether to open it. With `_opensPages` off, `Open` returns true
 * without asking the host.
 */
#include "services/local/device/local_browser.hpp"

#include "services/local/event_log.hpp"
#include "engine/host/app.hpp"

namespace Services::Local {

bool LocalBrowser::Open(const std::string& url) {
    EventLog::Write("browser", "open", {{"url", url}});
    return !_opensPages || Engine::App::Current().GetHost().OpenUrl(url);
}

} // namespace Services::Local
