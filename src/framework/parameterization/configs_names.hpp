/*
 * Ties the names used in code to the key texts under which configuration values are stored.
 * `Configs::Get` and `Configs::Read` look a value up by this exact text. A constant can be renamed
 * freely, but changing its text makes lookups miss values stored under the old key, and a missing
 * key throws `std::out_of_range`.
 */
#pragma once

/// The keys of the remote configuration.
namespace ExQiv::Parameterization::ConfigsNames {

// Start-up reads this key straight from the client, before the sets are filled. Its value is
// parsed as JSON, so a group must be served as a quoted string, such as "b" with its quotes.
inline constexpr const char* ABGroup = "exqiv_core_ab_group";
inline constexpr const char* InterstitialAdsInterval = "exqiv_core_interstitial_ads_interval";
inline constexpr const char* InterstitialBlockingTimeAfterReward =
    "exqiv_core_interstitial_blocking_time_after_reward";
inline constexpr const char* InterstitialAdShowAfterRewardInGameFinish =
    "exqiv_core_interstitial_ad_show_after_reward_in_game_finish";
inline constexpr const char* InterstitialAdsTriggers = "exqiv_core_interstitial_ads_triggers";
// Android and iOS have separate keys, so a value set for one doesn't reach the other.
inline constexpr const char* InterstitialAdsNoticeShowAndroid =
    "exqiv_core_interstitial_ads_notice_show_android";
inline constexpr const char* InterstitialAdsNoticeShowIOS = "exqiv_core_interstitial_ads_notice_show_ios";
inline constexpr const char* InterstitialAdsNoticeShowTime = "exqiv_core_interstitial_ads_notice_show_time";
inline constexpr const char* InterstitialAdsNoticeTriggers = "exqiv_core_interstitial_ads_notice_triggers";
inline constexpr const char* InterstitialAdsMaximizeAppActivationTime =
    "exqiv_core_interstitial_ads_maximize_app_activation_time";
// Differs from the key above only in its last word. Both are plain `const char*`, so the compiler
// won't notice if they are swapped.
inline constexpr const char* InterstitialAdsMaximizeAppActivationDelay =
    "exqiv_core_interstitial_ads_maximize_app_activation_delay";
inline constexpr const char* InterstitialAdsMaximizeAppIgnoreFocusReasons =
    "exqiv_core_interstitial_ads_maximize_app_ignore_focus_reasons";
inline constexpr const char* InterstitialAdsMaximizeAppDependsOnInterstitialsInterval =
    "exqiv_core_interstitial_ads_maximize_app_depends_on_interstitials_interval";
inline constexpr const char* InterstitialIntervalStartsFromBegin =
    "exqiv_core_interstitial_interval_starts_from_begin";
inline constexpr const char* RewardAdsInterval = "exqiv_core_reward_ads_interval";
inline constexpr const char* BannerUpdateInterval = "exqiv_core_banner_update_interval";
inline constexpr const char* MediaSourceParameters = "exqiv_core_media_source_parameters";
inline constexpr const char* RateUsParameters = "exqiv_core_rate_us_parameters";
// The prefix changes from "exqiv_core_" to "game_" here; it is part of the key and must be kept.
inline constexpr const char* LevelsOrder = "game_levels_order";
inline constexpr const char* BackgroundSkinsOrder = "game_background_skins_order";
inline constexpr const char* FreeSkinLevel = "game_free_skin_level";
inline constexpr const char* FirstSnapThreshold = "game_first_snap_threshold";
inline constexpr const char* TotalSnapThreshold = "game_total_snap_threshold";
inline constexpr const char* MinimalAccuracy = "game_minimal_accuracy";
// This key and the next carry neither prefix.
inline constexpr const char* IsAlmediaEnabled = "is_almedia_enabled";
inline constexpr const char* IsAirfluxEnabled = "is_airflux_enabled";
inline constexpr const char* LoseItDelay = "game_lose_it_delay";
inline constexpr const char* AdDelayAfterLevel = "game_ad_delay_after_level";

} // namespace ExQiv::Parameterization::ConfigsNames

namespace ConfigsNames = ExQiv::Parameterization::ConfigsNames;
