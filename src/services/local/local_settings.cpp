/*
 * Reads `services.json` over a set of defaults, so a setting that is left out keeps its default.
 * An unknown key fails instead of being skipped, which brings a misspelt one to light.
 */
#include "services/local/local_settings.hpp"

#include "engine/assets/json_reader.hpp"
#include "engine/network/download.hpp"

#include <nlohmann/json.hpp>

namespace Services::Local {
namespace {

std::string ReadUrl(const Engine::JsonReader& json) {
    auto url = json.As<std::string>();
    // The comparison is case-sensitive, so "HTTP:" is refused.
    if (!url.starts_with("file:") && !url.starts_with("http:") && !url.starts_with("https:")) {
        json.Fail("must be a file:, http: or https: URL");
    }
    return url;
}

Vec4 ReadInsets(const Engine::JsonReader& json) {
    const auto insets = json.As<Vec4>();
    if (glm::any(glm::lessThan(insets, Vec4(0)))) {
        json.Fail("must not be negative");
    }
    return insets;
}

void ReadSetting(const std::string& key, const Engine::JsonReader& json, LocalSettings& settings) {
    if (key == "remote_config_url") {
        settings.remoteConfigUrl = ReadUrl(json);
    } else if (key == "media_source") {
        // An explicit null means no media source, while leaving the key out keeps "organic".
        settings.mediaSource = json.Value().is_null() ? std::nullopt : std::optional(json.As<std::string>());
    } else if (key == "ads") {
        // The names stand in the order of the enumerators of `AdsAnswer`, and those below in that
        // of `InferenceAnswer`; change them together.
        settings.ads = json.AsEnum<AdsAnswer>({"fill", "no_fill", "display_error", "sdk_error"});
    } else if (key == "inference") {
        settings.inference = json.AsEnum<InferenceAnswer>({"show", "skip", "default", "error"});
    } else if (key == "safe_area") {
        settings.safeArea = ReadInsets(json);
    } else {
        json.Fail("is not a setting of the local services");
    }
}

} // namespace

LocalSettings LocalSettings::Load(const std::filesystem::path& dataFolder) {
    LocalSettings settings{.remoteConfigUrl = Engine::FileUrl(dataFolder / "remote.json")};
    const std::filesystem::path file = dataFolder / "services.json";
    // With an error code `exists` does not throw; a path that cannot be examined counts as no
    // file.
    if (std::error_code ignored; std::filesystem::exists(file, ignored)) {
        for (const auto& [key, json] : Engine::JsonReader::FromFile(file).Members()) {
            ReadSetting(key, json, settings);
        }
    }
    return settings;
}

} // namespace Services::Local
