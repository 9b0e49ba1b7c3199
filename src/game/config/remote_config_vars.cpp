/*
 * Holds the built-in defaults for the game's remote values, sorted into one table for each value
 * type. Structured values are JSON text in constants, which the string table stores under their
 * keys like plain text. An entry starts with its value equal to its default, so a reader has
 * something to use before a fetched value replaces it. The tables are world-local and can be
 * changed, while the constants stay private to this unit.
 */
#include "game/config/remote_config_vars.h"

#include "game/config/firebase_macros.h"

namespace quendale::FirebaseMacros {
namespace {

// The members match the names and types in RC_WeeklyReward::Fields. The seven amounts, one for
// each day, add up to 190 coins.
constexpr char kWeeklyReward[] =
    R"({"enabled":true,"init_popup":true,"daily_values":[10,10,10,20,20,20,100]})";

// SettingsManager::ChooseFirstRunSettings reads this text, so the member names must stay equal to
// the key constants there. Adjacent literals join without a separator, which is why the first
// piece ends in a comma.
constexpr char kSettings[] =
    R"({"dark_mode":true,"has_background":true,"background_index":0,"has_grid":true,)"
    R"("grid_intensity":0,"has_sound":true,"has_music":true,"use_colors":true})";

constexpr char kCampaignSettings[] =
    R"({"use_timer":true,"steps":[{"time":1,"value":30},{"time":10,"value":20},)"
    R"({"time":50,"value":15},{"time":100,"value":10},{"time":1,"value":30}]})";

// The three lists set their own level marks and need not line up: level 30 has a step and a name
// here, but no reward entry.
constexpr char kPlayerProgress[] =
    R"({"player_progress":{"steps":[{"level":0,"step":10},{"level":10,"step":20},)"
    R"({"level":30,"step":30},{"level":50,"step":50}],"player_name":[)"
    R"({"level":0,"name":"USER_LEVEL_1"},{"level":10,"name":"USER_LEVEL_2"},)"
    R"({"level":20,"name":"USER_LEVEL_3"},{"level":30,"name":"USER_LEVEL_4"},)"
    R"({"level":40,"name":"USER_LEVEL_5"},{"level":50,"name":"USER_LEVEL_6"},)"
    R"({"level":60,"name":"USER_LEVEL_7"},{"level":70,"name":"USER_LEVEL_8"},)"
    R"({"level":80,"name":"USER_LEVEL_9"},{"level":100,"name":"USER_LEVEL_10"}],"rewards":[)"
    R"({"level":0,"reward":10},{"level":10,"reward":20},{"level":20,"reward":25},)"
    R"({"level":50,"reward":50}]}})";

// Trophy IDs are text and differ between modes: 1 to 5, 11 to 15 and 21 to 25. The campaign
// entries also carry a translation key, and that mode alone has checkpoints.
constexpr char kGameModeProgress[] =
    R"({"game_modes":[{"mode":"campaign","checkpoints":{"step":10,"reward":10},"progress":[)"
    R"({"trophy":"1","translation_key":"CATEGORY_BEGINNER","step":10,"reward_star":10,"reward_trophy":20},)"
    R"({"trophy":"2","translation_key":"INTERMEDIATE","step":15,"reward_star":20,"reward_trophy":30},)"
    R"({"trophy":"3","translation_key":"ADVANCED","step":20,"reward_star":20,"reward_trophy":50},)"
    R"({"trophy":"4","translation_key":"EXPERT","step":30,"reward_star":20,"reward_trophy":50},)"
    R"({"trophy":"5","translation_key":"MASTER","step":50,"reward_star":20,"reward_trophy":100}]},)"
    R"({"mode":"classic","progress":[{"trophy":"11","step":10,"reward_star":10,"reward_trophy":20},)"
    R"({"trophy":"12","step":15,"reward_star":10,"reward_trophy":30},)"
    R"({"trophy":"13","step":20,"reward_star":10,"reward_trophy":50},)"
    R"({"trophy":"14","step":30,"reward_star":10,"reward_trophy":50},)"
    R"({"trophy":"15","step":50,"reward_star":10,"reward_trophy":100}]},)"
    R"({"mode":"message","progress":[{"trophy":"21","step":10,"reward_star":10,"reward_trophy":20},)"
    R"({"trophy":"22","step":15,"reward_star":10,"reward_trophy":30},)"
    R"({"trophy":"23","step":20,"reward_star":10,"reward_trophy":50},)"
    R"({"trophy":"24","step":30,"reward_star":10,"reward_trophy":50},)"
    R"({"trophy":"25","step":50,"reward_star":10,"reward_trophy":100}]}]})";

constexpr char kCategoryProgress[] =
    R"({"category_progress":[{"level":0,"games":10,"reward":10},{"level":1,"games":50,"reward":20},)"
    R"({"level":2,"games":100,"reward":50},{"level":3,"games":200,"reward":100}]})";

// The sources are comma-separated text, not JSON arrays, because RC_Cascade holds one string for
// each format.
constexpr char kAds[] = R"({"cascade":{"Banners":"admob_premium,admob,huawei",)"
                        R"("Interstitials":"admob_premium,admob,huawei","Rewarded":"admob,huawei"}})";

// 10080 minutes are 7 days of 24 hours.
constexpr char kConsent[] = R"({"time_since_last_popup_minutes":10080,"enabled":true})";

constexpr char kTrackingPrompt[] =
    R"({"ask_on_startup":true,"availability_conditions":{"session":0,"levels":5},)"
    R"("show_popup_first":false})";

constexpr char kAdQuality[] =
    R"({"enabled":true,"interstitial_time_limit":15,"mute_sounds":true,"report_incidents":true,)"
    R"("report_blocks":true})";

}  // namespace

// Each pair fills key and defaultValue, and value then copies defaultValue, so the first entry
// starts with 101 in both. The interstitial and app-rater delays equal the initial fields of
// SettingsManager (5, 2 and 5); change them together to keep both sets of defaults in agreement.
WorldLocal<std::vector<RemoteConfigVar<int>>> RemoteConfigVarInt{{
    {REMOTE_CONFIG_STARTING_COINS_KEY, 101},
    {REMOTE_CONFIG_DAILY_REWARD, 51},
    {REMOTE_CONFIG_IAP_REWARD_AD, 50},
    {REMOTE_CONFIG_COST_HINT_LETTER, 30},
    {REMOTE_CONFIG_COST_HINT_BOMB, 60},
    {REMOTE_CONFIG_COST_HINT_FAN, 40},
    {REMOTE_CONFIG_COST_CATEGORY, 60},
    {REMOTE_CONFIG_REWARD_CAMPAING_PER_STAR, 1},
    {REMOTE_CONFIG_REWARD_CAMPAING_BONUS, 20},
    {REMOTE_CONFIG_INTERSTITIAL_INIT_DELAY, 5},
    {REMOTE_CONFIG_INTERSTITIAL_DELAY, 2},
    {REMOTE_CONFIG_REWARD_VIDEO_COOLDOWN, 3600},
    {REMOTE_CONFIG_APPRATER_INIT_DELAY, 5},
}};

// JSON is plain text to this table, so a slip in it shows up when a reader parses it, not when the
// game is built.
WorldLocal<std::vector<RemoteConfigVar<std::string>>> RemoteConfigVarString{{
    {REMOTE_CONFIG_CAMPAIGN_MODE, "time"},
    {REMOTE_CONFIG_WEEKLY_REWARD_INFO, kWeeklyReward},
    {REMOTE_CONFIG_SETTINGS, kSettings},
    {REMOTE_CONFIG_CAMPAIGN_SETTINGS, kCampaignSettings},
    {REMOTE_CONFIG_PROGRESS_PLAYER, kPlayerProgress},
    {REMOTE_CONFIG_PROGRESS_GAME_MODE, kGameModeProgress},
    {REMOTE_CONFIG_PROGRESS_CATEGORY, kCategoryProgress},
    {REMOTE_CONFIG_INIT_CATEGORIES_FREE, "1,2,3,9,11,43,48"},
    {REMOTE_CONFIG_INIT_CATEGORIES_ORDER,
     "1,2,3,9,11,43,20,16,22,28,32,39,40,6,14,17,18,19,21,38,41,42,44,45,46,47,48"},
    {REMOTE_CONFIG_ADS, kAds},
    {REMOTE_CONFIG_CMP_CONSENT, kConsent},
    {REMOTE_CONFIG_IDFA, kTrackingPrompt},
    {REMOTE_CONFIG_APP_HARBR, kAdQuality},
}};

WorldLocal<std::vector<RemoteConfigVar<float>>> RemoteConfigVarFloat{{
    {REMOTE_CONFIG_DAILY_TIME_1, 30},
    {REMOTE_CONFIG_DAILY_TIME_2, 45},
    {REMOTE_CONFIG_DAILY_TIME_3, 60},
    {REMOTE_CONFIG_DAILY_TIME_4, 75},
}};

// Starts empty: the on/off values with a default here are members of the JSON texts above.
WorldLocal<std::vector<RemoteConfigVar<bool>>> RemoteConfigVarBool;

}  // namespace quendale::FirebaseMacros
