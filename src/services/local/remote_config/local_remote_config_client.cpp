/*
 * Holds values in three layers: defaults, fetched and activated. `Fetch` downloads into
 * `_fetched`, `Activate` copies that to `_activated`, and `AllValues` lays the activated values
 * over the defaults, so a fetch alone changes nothing that callers see there. The cache file
 * carries the fetched and activated layers into the next run; settings and defaults must be set
 * anew.
 */
#include "services/local/remote_config/local_remote_config_client.hpp"

#include "services/local/answer_later.hpp"
#include "engine/core/time.hpp"
#include "engine/network/download.hpp"
#include "engine/storage/json_text.hpp"

#include <nlohmann/json.hpp>

namespace Services::Local {
namespace {

using Calendar = std::chrono::system_clock;

/// A string is a value's text as it stands; anything else counts as its JSON text.
std::map<std::string, std::string> ValueTexts(const Json& object) {
    // The number 5 becomes "5" and the string "a" stays a, without quotes. Anything but an object
    // gives an empty map.
    std::map<std::string, std::string> texts;
    if (object.is_object()) {
        for (const auto& [key, value] : object.items()) {
            texts[key] = value.is_string() ? value.get<std::string>() : Engine::CompactText(value);
        }
    }
    return texts;
}

} // namespace

LocalRemoteConfigClient::LocalRemoteConfigClient(std::string url, bool frameWaitsForFetch)
    : _url(std::move(url)), _frameWaitsForFetch(frameWaitsForFetch) {
    LoadCache();
}

Task LocalRemoteConfigClient::RequestInstallationToken() {
    // A plain URL asks for no token, so there is nothing that could fail.
    return AnswerLater(*this);
}

Task LocalRemoteConfigClient::SetSettings(RemoteConfigSettings settings) {
    // Applied only with the answer, so a `Fetch` called before then still judges freshness by the
    // old settings.
    return AnswerLater(*this, [=, this] { _settings = settings; });
}

Task LocalRemoteConfigClient::SetDefaults(DefaultValues defaults) {
    return AnswerLater(*this, [this, defaults = std::move(defaults)] { _defaults = defaults; });
}

Task LocalRemoteConfigClient::Fetch() {
    if (IsFetchFresh()) {
        return AnswerLater(*this);
    }
    const Task task;
    StartRoutine(*this, RunFetch(task));
    return task;
}

Task LocalRemoteConfigClient::Activate() {
    return AnswerLater(*this, [this] {
        // `exchange` returns the values active until now, so the file is written only if
        // activation changed something.
        if (std::exchange(_activated, _fetched) != _fetched) {
            SaveCache();
        }
    });
}

std::map<std::string, RemoteValue> LocalRemoteConfigClient::AllValues() const {
    std::map<std::string, RemoteValue> values;
    for (const auto& [key, value] : _defaults) {
        values[key] = RemoteValue::FromDefault(value);
    }
    for (const auto& [key, text] : _activated) {
        values[key] = {text, ValueSource::Remote};
    }
    return values;
}

Routine LocalRemoteConfigClient::RunFetch(Task task) {
    Engine::Download download(_url, _settings.fetchTimeout);
    co_await Latency();
    // With `_frameWaitsForFetch` this passes at once and `Take` blocks the frame until the
    // download ends. Otherwise frames go on, and `Take` finds the result ready.
    co_await WaitUntil([&] { return _frameWaitsForFetch || download.HasEnded(); });
    const bool succeeded = Accept(download.Take().body);
    _info.lastFetchStatus = succeeded ? FetchInfo::Status::Success : FetchInfo::Status::Failure;
    task.Complete(succeeded);
}

bool LocalRemoteConfigClient::IsFetchFresh() const {
    // A fetch that lies in the future was made before the calendar was set back.
    const Calendar::time_point now = Engine::Time::UtcNow();
    // With an interval of 12 hours, a fetch from 10:00 is fresh until just before 22:00. An
    // interval of zero makes no fetch fresh.
    return _info.fetchTime <= now && _info.fetchTime > now - _settings.minimumFetchInterval;
}

bool LocalRemoteConfigClient::Accept(const std::optional<std::string>& document) {
    try {
        // A failed download becomes an empty text, which is not valid JSON. As parsing comes
        // before the assignment, a failure keeps the earlier values and fetch time.
        _fetched = ValueTexts(Engine::ParseJsonObject(document.value_or("")));
    } catch (const Engine::JsonError&) {
        return false;
    }
    // Set before `SaveCache`, which writes this time to the file.
    _info.fetchTime = Engine::Time::UtcNow();
    SaveCache();
    return true;
}

void LocalRemoteConfigClient::LoadCache() {
    // Not const, as `[]` adds a null for a missing key; that null then reads as no values and no
    // fetch time.
    Json cache = _cache.ReadObject();
    _fetched = ValueTexts(cache["fetched"]);
    _activated = ValueTexts(cache["activated"]);
    if (const Json& time = cache["fetch_time"]; time.is_number_unsigned()) {
        _info = {Calendar::from_time_t(time.get<std::uint32_t>()), FetchInfo::Status::Success};
    }
}

void LocalRemoteConfigClient::SaveCache() {
    _cache.TryWrite(Engine::IndentedText({{"fetch_time", Calendar::to_time_t(_info.fetchTime)},
                                          {"fetched", _fetched},
                                          {"activated", _activated}}));
}

} // namespace Services::Local
