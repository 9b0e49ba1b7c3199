/*
 * Gathers the texts and enumerations that pass between the game and its remote configuration, push
 * messages and analytics. For the string constants the text on the right is what counts outside:
 * an identifier can be renamed within the code, but its text has to change on both sides together.
 * The enumerations work the other way round, as their identifiers are themselves the reported
 * text. RemoteConfig takes the keys of its records from here, and FirebaseManager the user
 * properties it sets.
 */
#pragma once

// The names that the game uses towards its outside services. The remote keys' defaults are in
// remote_config_vars.h.
namespace quendale::FirebaseMacros {

// Remote configuration keys. A key that the service does not list leaves the reader's value
// untouched, so a mismatch in the text shows up as a value that stays at its default, not as an
// error.
inline constexpr char REMOTE_CONFIG_STARTING_COINS_KEY[] = "starting_coins";
inline constexpr char REMOTE_CONFIG_DAILY_REWARD[] = "daily_reward";
inline constexpr char REMOTE_CONFIG_IAP_REWARD_AD[] = "iap_reward_ad";
inline constexpr char REMOTE_CONFIG_COST_HINT_LETTER[] = "cost_hint_letter";
inline constexpr char REMOTE_CONFIG_COST_HINT_BOMB[] = "cost_hint_bomb";
inline constexpr char REMOTE_CONFIG_COST_HINT_FAN[] = "cost_hint_fan";
inline constexpr char REMOTE_CONFIG_COST_CATEGORY[] = "cost_category";
// The spelling here and in the next line is part of the key; changing the text would ask the
// service for a different key.
inline constexpr char REMOTE_CONFIG_REWARD_CAMPAING_PER_STAR[] = "reward_campaing_per_star";
inline constexpr char REMOTE_CONFIG_REWARD_CAMPAING_BONUS[] = "reward_campaing_bonus";
inline constexpr char REMOTE_CONFIG_HINT_REWARD_VIDEO_COINS[] = "hint_reward_video_coins";
inline constexpr char REMOTE_CONFIG_REWARD_VIDEO_COOLDOWN[] = "reward_video_cooldown";
inline constexpr char REMOTE_CONFIG_INTERSTITIAL_INIT_DELAY[] = "interstitial_init_delay";
inline constexpr char REMOTE_CONFIG_INTERSTITIAL_DELAY[] = "interstitial_delay";
inline constexpr char REMOTE_CONFIG_APPRATER_INIT_DELAY[] = "apprater_init_delay";
inline constexpr char REMOTE_CONFIG_CAMPAIGN_MODE[] = "campaign_mode";
inline constexpr char REMOTE_CONFIG_CAMPAIGN_SETTINGS[] = "campaign_settings";
// Holds JSON text for RemoteConfig::ParseWeeklyReward. Text that does not parse yields no record
// at all, not a partly filled one.
inline constexpr char REMOTE_CONFIG_WEEKLY_REWARD_INFO[] = "weekly_reward_info";
inline constexpr char REMOTE_CONFIG_SETTINGS[] = "settings";
inline constexpr char REMOTE_CONFIG_PROGRESS_PLAYER[] = "progress_player";
inline constexpr char REMOTE_CONFIG_PROGRESS_GAME_MODE[] = "progress_game_mode";
inline constexpr char REMOTE_CONFIG_PROGRESS_CATEGORY[] = "progress_category";
inline constexpr char REMOTE_CONFIG_INIT_CATEGORIES_FREE[] = "init_categories_free";
inline constexpr char REMOTE_CONFIG_INIT_CATEGORIES_ORDER[] = "init_categories_order";
inline constexpr char REMOTE_CONFIG_DAILY_TIME_1[] = "daily_time_1";
inline constexpr char REMOTE_CONFIG_DAILY_TIME_2[] = "daily_time_2";
inline constexpr char REMOTE_CONFIG_DAILY_TIME_3[] = "daily_time_3";
inline constexpr char REMOTE_CONFIG_DAILY_TIME_4[] = "daily_time_4";
// This key and the three after it each hold one JSON record, which ConfigData copies into its
// fields. They are parsed separately, so a bad text under one does not affect the others.
inline constexpr char REMOTE_CONFIG_ADS[] = "ads";
inline constexpr char REMOTE_CONFIG_CMP_CONSENT[] = "cmp_consent";
inline constexpr char REMOTE_CONFIG_IDFA[] = "IDFA";
inline constexpr char REMOTE_CONFIG_APP_HARBR[] = "app_harbr";

inline constexpr char PUSH_COINS[] = "COINS";
inline constexpr char PUSH_SCREEN[] = "SCREEN";
inline constexpr char PUSH_MESSAGE[] = "MESSAGE";
inline constexpr char PUSH_CATEGORY[] = "CATEGORY";

// SetUserPropertyConnection sends this with one of the two values below, and sends it again when
// the connection status changes.
inline constexpr char USER_PROPERTY_CONNECTION[] = "connection";
inline constexpr char USER_PROPERTY_VALUE_CONNECTION_ONLINE[] = "online";
inline constexpr char USER_PROPERTY_VALUE_CONNECTION_OFFLINE[] = "offline";
// Its value is a decimal count of 100 ns steps since 1601, written as text, and not a Unix time.
inline constexpr char USER_PROPERTY_FIRST_SESSION[] = "FIRST_SESSION_TIMESTAMP";
// Sent with the value ENABLED or DISABLED. EVENT_IDFA_STATUS has the same text, but that one names
// an event and this one a user property.
inline constexpr char USER_PROPERTY_IDFA[] = "IDFA_STATUS";

inline constexpr char EVENT_SCREEN[] = "screen";
inline constexpr char EVENT_GAME[] = "game";
inline constexpr char EVENT_GAME_ACTION[] = "game_action";
inline constexpr char EVENT_GAME_WON[] = "GAME_WON";
inline constexpr char EVENT_GAME_LOST[] = "GAME_LOST";
inline constexpr char EVENT_DAILY_COLLECTED[] = "daily_collected";
inline constexpr char EVENT_DAILY_REWARD[] = "daily_reward_collected";
inline constexpr char EVENT_MESSAGE[] = "message";
inline constexpr char EVENT_CATEGORY_UNLOCK[] = "category_unlock";
inline constexpr char EVENT_MONETIZATION[] = "monetization";
inline constexpr char EVENT_INTERSTITIALS[] = "interstitials";
inline constexpr char EVENT_SETTINGS[] = "settings";
inline constexpr char EVENT_APP_RATER[] = "APP_RATER";
inline constexpr char EVENT_CHECKPOINT[] = "CHECKPOINT";
inline constexpr char EVENT_SHARE[] = "SHARE";
inline constexpr char EVENT_CONTACT_US[] = "contact_us";
inline constexpr char EVENT_IDFA_STATUS[] = "IDFA_STATUS";

inline constexpr char PARAM_NAME[] = "name";
inline constexpr char PARAM_MODE[] = "mode";
inline constexpr char PARAM_STATUS[] = "status";
inline constexpr char PARAM_DIFFICULTY[] = "difficulty";
inline constexpr char PARAM_TIME[] = "time";
inline constexpr char PARAM_ACTION[] = "action";
inline constexpr char PARAM_LEVEL[] = "level";
inline constexpr char PARAM_CATEGORY[] = "category";
inline constexpr char PARAM_PROPERTY[] = "property";
inline constexpr char PARAM_STARS_GIVEN[] = "stars_given";
inline constexpr char PARAM_ORIGIN[] = "origin";
inline constexpr char FIREBASE_PARAM_VALUE[] = "value";

// Each of these is sent as its enumerator's name, so renaming one changes the reports.
enum class SCREEN {
    // Since the name is what is sent, a new screen can go anywhere in the list without altering
    // the reports of the others.
    MAIN_MENU,
    SETTINGS,
    CAMPAIGN,
    DAILY,
    CLASSIC,
    SECRET_MESSAGE,
    SECRET_MESSAGE_CREATE,
    SECRET_MESSAGE_RECEIVED,
    SECRET_MESSAGE_DRAFTS,
    GAME,
    GAME_PAUSE,
    GAME_FINISH,
    COINS,
    DAILY_REWARD,
    GAME_PROGRESS,
    CATEGORY_PROGRESS,
    GAME_PROGRESS_DETAIL
};
enum class GAME_STATUS { STARTED, PAUSED, RESUMED, RESTARTED, CANCELED, LOST, WON };
enum class GAME_ACTION { HINT_LETTER, HINT_BOMB, HINT_FAN, WORD_FOUND };
// NOT_SET comes first and so is 0, which is what a value-initialised GAME_DIFFICULTY holds.
enum class GAME_DIFFICULTY { NOT_SET, BEGINNER, EASY, MEDIUM, HARD };
// The names count from 1 but the values from 0: DAILY_1 is 0 and DAILY_4 is 3, so converting a
// slot number means subtracting 1.
enum class DAILY { DAILY_1, DAILY_2, DAILY_3, DAILY_4, DAILY_COLLECTED };
enum class MESSAGE_ACTION { CREATED, RECEIVED, SENT, ARCHIVED, TESTED, RECEIVED_DELETED, ARCHIVE_DELETED };
enum class MONETIZATION_ACTION {
    // Started and watched are separate entries, so an advert that was begun but not finished can
    // be told apart; the NOCOINS pair is reported apart from this one.
    REWARD_AD_STARTED,
    REWARD_AD_WATCHED,
    NOCOINS_REWARD_AD_STARTED,
    NOCOINS_REWARD_AD_WATCHED,
    AD_SHOWN,
    BANNER_SHOWN
};
enum class INTERSTITIALS_ACTION { SHOULD_SHOW, SHOW, NOT_READY, ERROR };
enum class SETTINGS_PROPERTY { LANGUAGE, BACKGROUND, SOUND, MUSIC, DARK_MODE, GRID, COLORS };
enum class SETTINGS_VALUES { ON, OFF, CUSTOM };
enum class APPRATER_ACTION { CLOSED, STARS_GIVEN, FEEDBACK_SENT, STORE_OPEN };
enum class SHARE_ORIGIN { SETTINGS, FINISH, MESSAGE };
enum class CHECKPOINT { LEVEL };

}  // namespace quendale::FirebaseMacros
