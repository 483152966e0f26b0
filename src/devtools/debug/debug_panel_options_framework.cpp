/*
 * Carries out the debug panel's actions that rest on the framework and services: ads, mediation
 * tools, stored data, logs, rating and vibration. Most pass straight on to the system concerned.
 * The windows are reached through their single instances and shown on top of the game, while both
 * log actions share one helper that turns entries into text and places the result on the
 * clipboard.
 */
#include "devtools/debug/content_window.hpp"
#include "devtools/debug/debug_panel_options.hpp"
#include "devtools/debug/inspector_window.hpp"
#include "devtools/debug/save_file_content_window.hpp"
#include "framework/advertisement/advertising.hpp"
#include "framework/advertisement/banner.hpp"
#include "framework/advertisement/interstitial.hpp"
#include "framework/advertisement/rewarded.hpp"
#include "framework/io/persistence.hpp"
#include "framework/logging/log.hpp"
#include "framework/rating/rate_us.hpp"
#include "framework/vibration/vibrator.hpp"
#include "services/mediation/mediation_client.hpp"
#include "services/services.hpp"

#include <fmt/format.h>

namespace {

using ExQiv::Logging::LogEntry;
using ExQiv::Vibration::Vibrator;

// The entry's type picks the name by its number, so the names must follow the order of the type's
// enumerators. A number above 4 makes `at` throw.
std::string Line(const LogEntry& entry) {
    constexpr std::array TypeNames{"Error", "Assert", "Warning", "Log", "Exception"};
    return fmt::format("{0}: {1}", TypeNames.at(static_cast<std::size_t>(entry.type)), entry.condition);
}

// `describe` is a plain function pointer, so a lambda given here can't capture anything. The blank
// line between entries keeps those of several lines, such as a stack trace, apart.
void CopyEntries(std::string (*describe)(const LogEntry&)) {
    std::vector<std::string> entries;
    std::ranges::transform(Log::Logs(), std::back_inserter(entries), describe);
    Engine::App::Current().GetHost().SetClipboard(fmt::to_string(fmt::join(entries, "\n\n")));
}

} // namespace

void DebugPanelOptions::ShowBannerAd() {
    Advertising::Banner::ShowWhenAllowedAndLoaded();
}

void DebugPanelOptions::HideBannerAd() {
    Advertising::Banner::CancelShowWhenLoadedAndHideIfShowed();
}

void DebugPanelOptions::ShowInterstitialAd() {
    Advertising::Interstitial::ShowIfReady(true);
}

void DebugPanelOptions::ShowRewardedAd() {
    Advertising::Rewarded::ShowIfLoaded(true);
}

void DebugPanelOptions::ShowMediationDebugger() {
    Services::Get<Services::IMediationClient>().ShowMediationDebugger();
}

void DebugPanelOptions::ShowCreativeDebugger() {
    Services::Get<Services::IMediationClient>().ShowCreativeDebugger();
}

void DebugPanelOptions::ShowInspector() {
    // Without a sorting order the canvas keeps the one it has.
    ExQiv::Core::UI::Debugging::InspectorWindow::Instance().Show();
}

void DebugPanelOptions::ShowSavedFileContent() {
    ExQiv::IO::Debugging::UI::SaveFileContentWindow::Instance().Show();
}

void DebugPanelOptions::ShowCurrentDataBlocks() {
    // The text is a snapshot from the moment of the press: the window keeps its own string, so
    // later changes to the data show only after another press. It is loaded before `Show`, so the
    // window does not open with the previous text.
    ExQiv::Core::UI::Debugging::ContentWindow::Instance()
        .LoadContentData("Persistence._dataBlocks", ExQiv::IO::Persistence::GetSerializedDataBlocks())
        .Show();
}

void DebugPanelOptions::CopyLogs() {
    CopyEntries(Line);
}

void DebugPanelOptions::CopyLogsWithStackTrace() {
    // Starts with the same line as the plain copy and puts the trace below it.
    CopyEntries([](const LogEntry& entry) { return Line(entry) + '\n' + entry.stackTrace.ToString(); });
}

void DebugPanelOptions::TryRate() {
    ExQiv::Rating::RateUs::Instance().StartReviewIfAllowed("new_player");
}

void DebugPanelOptions::VibrateLight() {
    Vibrator::VibrateLight();
}

void DebugPanelOptions::VibrateMedium() {
    Vibrator::VibrateMedium();
}

void DebugPanelOptions::VibrateHeavy() {
    Vibrator::VibrateHeavy();
}

void DebugPanelOptions::VibrateCustom() {
    Vibrator::Vibrate(10, 10, 2);
}
