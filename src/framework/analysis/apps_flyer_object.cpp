/*
 * Receives the attribution result as JSON text, takes the media source out of it and passes that
 * to MediaSourceProvider. The one instance lives on its own object, which is kept across scenes so
 * that an answer arriving after a scene change still finds its listener.
 */
#include "framework/analysis/apps_flyer_object.hpp"

#include "framework/advertisement/ad_log.hpp"
#include "framework/advertisement/media_sources/media_source_provider.hpp"
#include "engine/core/store.hpp"

namespace ExQiv::Analysis {
namespace {

using Advertisement::MediaSourceLogModule;

std::string MediaSourceIn(const std::string& conversionData) {
    // With exceptions turned off, malformed text gives a discarded value in which find locates
    // nothing, so it ends up as "organic", like a missing or null source.
    const Json data = Json::parse(conversionData, nullptr, false);
    const auto source = data.find(AppsFlyerObject::MediaSourceKey);
    if (source == data.end() || source->is_null()) {
        return AppsFlyerObject::OrganicMediaSource;
    }
    // A source that isn't a string is passed on as its JSON text: the number 42 becomes "42".
    return source->is_string() ? source->get<std::string>() : source->dump();
}

} // namespace

AppsFlyerObject& AppsFlyerObject::Instance() {
    auto& instance = Engine::Static<Ref<AppsFlyerObject>>();
    if (!instance) {
        instance = GameObject::Create("AppsFlyer Object").Add<AppsFlyerObject>();
        instance->Object().KeepAcrossScenes();
    }
    return *instance;
}

void AppsFlyerObject::OnConversionDataSuccess(const std::string& conversionData) {
    Log::Info(MediaSourceLogModule, "On Conversion Data Success: [" + conversionData + "]");
    const std::string mediaSource = MediaSourceIn(conversionData);
    Log::Info(MediaSourceLogModule, "Media Source Name: [" + mediaSource + "]");
    Core::Advertisement::MediaSourceProvider::SetMediaSourceParameters(mediaSource);
}

} // namespace ExQiv::Analysis
