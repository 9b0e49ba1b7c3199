#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quendale {

class Component;

// The game's fixed vocabulary: names, tags and fixed values. Its tables are in `macros_tables.h`, its
// addresses in `macros_addresses.h`, and the languages on offer in `languages.h`.
namespace Macros {

inline constexpr char MAIN_CAMPAIGN[] = "campaign";
inline constexpr char MAIN_CLASSIC[] = "classic";
inline constexpr char MAIN_DAILY[] = "daily";
inline constexpr char MAIN_MESSAGE[] = "secret";
inline constexpr char MAIN_SETTINGS[] = "settings";
inline constexpr char MAIN_DAILY_REWARD[] = "daily_reward";
inline constexpr char MAIN_PLAYER_PROGRESS[] = "player";

inline constexpr char DIFFICULTY_BEGINNER[] = "CATEGORY_BEGINNER";
inline constexpr char DIFFICULTY_EASY[] = "CATEGORY_EASY";
inline constexpr char DIFFICULTY_NORMAL[] = "CATEGORY_MEDIUM";
inline constexpr char DIFFICULTY_HARD[] = "CATEGORY_HARD";

inline constexpr char HINT_LETTER[] = "letter";
inline constexpr char HINT_BOMB[] = "bomb";
inline constexpr char HINT_FAN[] = "fan";

// What a popup reports when it closes.
inline constexpr char ACTION_OK[] = "ok";
inline constexpr char ACTION_CANCEL[] = "cancel";
inline constexpr char ACTION_NEXT[] = "next";
inline constexpr char ACTION_RETRY[] = "retry";
inline constexpr char ACTION_1[] = "action1";
inline constexpr char ACTION_2[] = "action2";
inline constexpr char ACTION_3[] = "action3";

// Animator parameters.
inline constexpr char ANIMATION_HIDDEN[] = "Hidden";
inline constexpr char ANIMATION_INSTANTON[] = "InstantON";
inline constexpr char ANIMATION_RELOAD[] = "Reload";
inline constexpr char ANIMATION_OPEN[] = "Open";
inline constexpr char ANIMATION_SOLVED[] = "Solved";
inline constexpr char ANIMATION_STATE[] = "State";
inline constexpr char ANIMATION_STARS[] = "Stars";
inline constexpr char ANIMATION_SELECTION_ON[] = "Selection_ON";
inline constexpr char ANIMATION_SELECTION[] = "Selection";
inline constexpr char ANIMATION_SHAKE[] = "Shake";
inline constexpr char ANIMATION_SUBTRACT[] = "Subtract";
inline constexpr char ANIMATION_PROGRESS[] = "Progression";
inline constexpr char ANIMATION_UNLOCK[] = "Unlock";

inline constexpr int CHUNK_HEIGHT_SMALL = 800;
inline constexpr int CHUNK_HEIGHT_MEDIUM = 1240;
inline constexpr int CHUNK_HEIGHT_LARGE = 1680;

// How often, and after how many seconds, an advert that did not load is worth asking for again.
inline constexpr int MaxAdsRetries = 5;
inline constexpr float AdsRetriesInterval = 5;
inline constexpr float BannersRetriesInterval = 30;

// Tags for diagnostic output, by the area it comes from.
inline constexpr char TEST_INIT[] = "TEST_INIT";
inline constexpr char TEST_UI[] = "TEST_UI";
inline constexpr char TEST_GAME[] = "TEST_GAME";
inline constexpr char TEST_WWW[] = "TEST_WWW";
inline constexpr char TEST_FIREBASE[] = "TEST_FIREBASE";
inline constexpr char TEST_ADMOB[] = "TEST_ADMOB";

enum class SORT_TYPE { SOLVED, TIME, WORD, DATE };

// Describes the calling function and its arguments, as in "Shop.Buy(3, hint)". It writes nothing.
std::string PrintMethod(const Component& caller, const std::vector<std::string>& arguments = {},
                        std::string_view function = __builtin_FUNCTION());

}  // namespace Macros

}  // namespace quendale
