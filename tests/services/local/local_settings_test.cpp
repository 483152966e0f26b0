/*
 * Checks how `services.json` is read: a full file fills each setting, and a malformed one throws a
 * fatal error that names the file.
 */
#include "support/temporary_folder.hpp"
#include "services/local/local_settings.hpp"
#include "engine/core/fatal_error.hpp"

#include <gmock/gmock.h>

namespace {

using namespace Services::Local;
using namespace testing;

LocalSettings Load(const std::string& text) {
    // The folder lasts only for this call, so the settings must hold what they need by then.
    const TemporaryFolder folder;
    folder.Write("services.json", text);
    return LocalSettings::Load(folder.Path());
}

TEST(LocalSettingsTest, EveryKeyIsRead) {
    // A null media source is valid and reads as no value, while the number 1 is refused below.
    const LocalSettings settings = Load(R"({"remote_config_url": "https://a.example/b", "media_source": null,
        "ads": "display_error", "inference": "default", "safe_area": [1, 2, 3, 4]})");
    EXPECT_EQ(settings.remoteConfigUrl, "https://a.example/b");
    EXPECT_EQ(settings.mediaSource, std::nullopt);
    EXPECT_EQ(settings.ads, AdsAnswer::DisplayError);
    EXPECT_EQ(settings.inference, InferenceAnswer::Default);
    EXPECT_EQ(settings.safeArea, Vec4(1, 2, 3, 4));
}

TEST(LocalSettingsTest, AMalformedFileIsFatalInOneLine) {
    // Covers broken JSON, a wrong root, unknown answers and keys, wrong types, an unsupported
    // scheme, and a safe area that is too short or negative.
    for (const char* text : {"", "[]", R"({"ads": "maybe"})", R"({"add": "fill"})", R"({"media_source": 1})",
                             R"({"remote_config_url": "ftp://a"})", R"({"safe_area": [0, 0, 0]})",
                             R"({"safe_area": [0, -1, 0, 0]})"}) {
        EXPECT_THAT([&] { Load(text); }, ThrowsMessage<Engine::FatalError>(
                                             AllOf(HasSubstr("services.json"), Not(HasSubstr("\n")))))
            << text;
    }
}

} // namespace
