/*
 * Brings up AppsFlyer as one step of the start-up. The constructor copies the settings, and the
 * routine then works in a fixed order: listen for responses, configure the client, wait for the
 * app ID if asked to, and start. `Start` comes last, so the debug flag and the keys are already in
 * place by then.
 */
#include "framework/analysis/initialization/apps_flyer_initialization.hpp"

#include "framework/analysis/apps_flyer_object.hpp"
#include "framework/core/request_app_id.hpp"
#include "framework/logging/log.hpp"
#include "services/services.hpp"
#include "engine/host/app.hpp"

namespace ExQiv::Analysis::ScriptableObjects::Initialization {

namespace {

// The returned handler keeps the pointer `kind`, not a copy of the text, so pass a literal. A
// status of 200 with the description "OK" is logged as "AppsFlyer OnInAppResponse: status code 200
// OK".
auto ResponseLogger(const char* kind) {
    return [kind](int statusCode, const std::string& description) {
        Log::Info("Analysis", fmt::format("AppsFlyer {}: status code {} {}", kind, statusCode, description));
    };
}

} // namespace

// Only `log_responses` has a fallback here, which is true. The two keys and `set_app_id` are read
// without one.
AppsFlyerInitialization::AppsFlyerInitialization(const Engine::JsonReader& settings)
    : _devKey(settings.Get<std::string>("dev_key")),
      _appID(settings.Get<std::string>("app_id")),
      _logResponses(settings.Get("log_responses", true)),
      _setAppID(settings.Get<bool>("set_app_id")) {}

Routine AppsFlyerInitialization::InitializeEnumerator() {
    auto& client = Services::Get<Services::IAttributionClient>();
    // Subscribing before `Initialize` and `Start` means that a response to either finds its logger
    // already attached.
    if (_logResponses) {
        client.RequestResponse.Subscribe(*this, ResponseLogger("OnRequestResponse"));
        client.InAppResponse.Subscribe(*this, ResponseLogger("OnInAppResponse"));
    }
    client.SetDebug(Engine::App::Current().Settings().isDebugBuild);
    client.Initialize(_devKey, _appID, AppsFlyerObject::Instance());
    // The wait delays `Start` until the ID request has ended. With the setting off, the routine
    // goes on without suspending here.
    if (_setAppID) {
        co_await Core::RequestAppID("AppsFlyerInitialization",
                                    [&client](const std::string& id) { client.SetCustomerUserId(id); });
    }
    // It needs no more than this line: revenue is sent impression by impression.
    Log::Info("Analysis", "AppsFlyer AdRevenue Connector was initialized.");
    client.Start();
    Log::Info("Analysis", "AppsFlyer was initialized");
}

} // namespace ExQiv::Analysis::ScriptableObjects::Initialization
