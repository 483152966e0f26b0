/*
 * Follows a vibration from its times and amplitudes to the device. The parameters are written into
 * a clip template, the vibrator picks a form that the device can play, and the rumble haptics turn
 * an envelope into a series of controller rumbles. Recording haptics and the test host note what
 * arrives for the tests to compare.
 */
#include "support/app_test.hpp"
#include "support/recording_haptics.hpp"
#include "framework/vibration/vibrator.hpp"
#include "services/local/device/rumble_haptics.hpp"

using namespace ExQiv::Vibration;
using testing::HasSubstr;

namespace {

using VibratorTest = AppTest;

TEST_F(VibratorTest, WritesClampedPointsIntoTheClipTemplate) {
    // The first list holds times and the second amplitudes. Amplitudes are clamped to between 0
    // and 1, so 1.2 becomes 1 and -2 becomes 0, and a time without an amplitude is dropped.
    const std::pair<VibrationParameters, std::string> cases[] = {
        {{{0, 0.1f}, {0.5f, 1.2f}}, R"([{ "time":0,"amplitude":0.5},{ "time":0.1,"amplitude":1}])"},
        {{{0, 1}, {-2}}, R"([{ "time":0,"amplitude":0}])"},
        {{}, "[]"},
    };
    for (const auto& [parameters, envelope] : cases) {
        EXPECT_THAT(parameters.ToClip().value(), HasSubstr(envelope));
    }
}

TEST_F(VibratorTest, PlaysTheBestThatTheDeviceCan) {
    // A clip is sent when the device plays clips or has rumble. A pattern is the fallback and
    // carries the times, here 0 and 0.5.
    const struct {
        bool enabled, clips, rumble, patterns;
        std::vector<std::string> played;
    } cases[] = {
        {false, true, true, true, {}},       {true, true, false, true, {"clip"}},
        {true, false, true, true, {"clip"}}, {true, false, false, true, {"pattern 0 0.5"}},
        {true, false, false, false, {}},
    };
    for (const auto& device : cases) {
        RecordingHaptics& haptics = RecordingHaptics::Provide();
        haptics.enabled = device.enabled;
        haptics.playsClips = device.clips;
        haptics.hasRumble = device.rumble;
        haptics.playsPatterns = device.patterns;
        Vibrator::Instance().Vibrate({{0, 0.5f}, {1, 0}});
        EXPECT_EQ(haptics.played, device.played);
    }
}

TEST_F(VibratorTest, PlaysNothingWithoutTheClipTemplate) {
    const TemporaryFolder emptyAssets;
    settings.assetsFolder = emptyAssets.Path();
    Restart();
    EXPECT_EQ(VibrationParameters().ToClip(), std::nullopt);
}

TEST_F(VibratorTest, RumblesAControllerAlongTheEnvelopeUntilSomethingElseIsPlayed) {
    Services::Provide<Services::IHaptics>(std::make_unique<Services::Local::RumbleHaptics>());
    Vibrator::VibrateHeavy();
    Wait(1);
    EXPECT_TRUE(host.rumbles.empty());

    host.canRumble = true;
    Vibrator::VibrateHeavy();
    Wait(1);
    ASSERT_EQ(host.rumbles.size(), 3);
    EXPECT_GT(host.rumbles.front().low, host.rumbles.back().low);

    host.rumbles.clear();
    Vibrator::VibrateHeavy();
    Vibrator::Vibrate(10, 10, 2);
    Wait(1);
    // The second call cuts the heavy envelope short, so two rumbles arrive instead of 3 + 1 = 4.
    // Its strength of 10 is clamped to 1.
    ASSERT_EQ(host.rumbles.size(), 2);
    EXPECT_EQ(host.rumbles.back().high, 1);
    EXPECT_EQ(host.rumbles.back().seconds, 2);
}

} // namespace
