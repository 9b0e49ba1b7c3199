/*
 * Keeps the spelling of event names and parameter keys in one place for the methods of
 * AnalyticsManager. One key can serve several events, and its meaning then depends on the event it
 * is sent with.
 */
#pragma once

// The names of the events that most games send, and of their parameters. Reports are keyed by these exact
// spellings.
namespace quendale::Kestrakit::Analytics {

namespace events {
// Its amount travels under "valuemicros", a key written out in LogFirebaseLTV, not under kValue.
inline constexpr char kPaidAdImpression[] = "paid_ad_impression";
inline constexpr char kSpendVirtualCurrency[] = "spend_virtual_currency";
inline constexpr char kEarnVirtualCurrency[] = "earn_virtual_currency";
inline constexpr char kLevelStart[] = "level_start";
inline constexpr char kLevelCompleted[] = "level_completed";
inline constexpr char kLevelFail[] = "level_fail";
inline constexpr char kLevelRetry[] = "level_retry";
inline constexpr char kTutorialBegin[] = "tutorial_begin";
inline constexpr char kTutorialComplete[] = "tutorial_complete";
// This and the next three are sent with a placement and a level.
inline constexpr char kRewardedAvailable[] = "rewarded_available";
inline constexpr char kRewardedOptIn[] = "rewarded_opt_in";
inline constexpr char kRewardedCompleted[] = "rewarded_completed";
inline constexpr char kRewardedFailed[] = "rewarded_failed";
// Each of the four app rater names stands for one APPRATER value. Only the rating has a parameter,
// the stars under kValue.
inline constexpr char kAppRaterClosed[] = "APPRATER_CLOSED";
inline constexpr char kAppRaterRateGiven[] = "APPRATER_RATE_GIVEN";
inline constexpr char kAppRaterOpenStore[] = "APPRATER_OPEN_STORE";
inline constexpr char kAppRaterFeedback[] = "APPRATER_FEEDBACK";
inline constexpr char kContactUs[] = "CONTACT_US";
inline constexpr char kShareApp[] = "SHARE_APP";
inline constexpr char kLocalPush[] = "LOCAL_PUSH";
inline constexpr char kPushPermission[] = "PUSH_PERMISSIOM";
inline constexpr char kIdfaStatus[] = "IDFA_STATUS";
inline constexpr char kConnectionStatus[] = "CONNECTION_STATUS";
inline constexpr char kLvtUpdate[] = "LVT_UPDATE";
}  // namespace events

namespace params {
inline constexpr char kItemName[] = "item_name";
inline constexpr char kVirtualCurrencyName[] = "virtual_currency_name";
// A number or a word, by event: the amount earned, the stars given, or ONLINE and OFFLINE for the
// connection.
inline constexpr char kValue[] = "value";
inline constexpr char kLevelName[] = "level_name";
inline constexpr char kSuccess[] = "success";
inline constexpr char kLevel[] = "level";
inline constexpr char kPlacement[] = "placement";
inline constexpr char kSource[] = "source";
// Holds the precision in kLvtUpdate, and the state joined with its count in kPushPermission.
inline constexpr char kType[] = "type";
inline constexpr char kOrigin[] = "origin";
inline constexpr char kId[] = "id";
inline constexpr char kCurrency[] = "currency";
inline constexpr char kStatus[] = "status";
inline constexpr char kError[] = "error";
inline constexpr char kStep[] = "step";
}  // namespace params

}  // namespace quendale::Kestrakit::Analytics
