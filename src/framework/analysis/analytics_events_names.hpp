/*
 * Event names as they go out to the analytics client: the Firebase sender puts them into
 * AnalyticsEvent unchanged, so editing a text here renames the event for the receiving service.
 */
#pragma once

namespace ExQiv::Analysis::AnalyticsEventsNames {

inline constexpr const char* TechData = "tech_data";
inline constexpr const char* Technical = "technical";
// AddGlobalParameters uses the same text as a parameter name. The two don't clash, because
// AnalyticsEvent compares parameters only with each other.
inline constexpr const char* ABGroup = "ab_group";
inline constexpr const char* VideoAdsAvailable = "video_ads_available";
inline constexpr const char* VideoAdsStarted = "video_ads_started";
inline constexpr const char* VideoAdsWatch = "video_ads_watch";
inline constexpr const char* RateUs = "rate_us";
inline constexpr const char* Popup = "pop_up";
inline constexpr const char* Settings = "settings";
inline constexpr const char* OpenWindow = "open_window";
inline constexpr const char* LevelStart = "level_start";
inline constexpr const char* LevelFinish = "level_finish";
// The word order differs from that of the two level names above.
inline constexpr const char* LevelSkip = "skip_level";
inline constexpr const char* ThemeOffer = "theme_offer";
inline constexpr const char* ThemeUnlock = "theme_unlock";
inline constexpr const char* HintUse = "hint_use";
inline constexpr const char* HintIncome = "hint_income";
inline constexpr const char* Collection = "collection";
inline constexpr const char* CollectionIntro = "collection_intro";

} // namespace ExQiv::Analysis::AnalyticsEventsNames
