#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world_local.h"

namespace quendale {

class Component;

struct Language {
    std::string code;
    // The language's own name for itself.
    std::string language;

    bool operator==(const Language&) const = default;
};

// One of the board shapes of classic play.
struct BoardDificulty {
    int ID = 0;
    // The localisation key of its name.
    std::string tag;
    int boardSize = 0;
    int minWords = 0;
    int maxWords = 0;
};

// The game's fixed vocabulary. The product's addresses are in `ProductSettings`.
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

inline constexpr char DeepLinkMessage[] = "message";
inline constexpr char DeepLinkMessageArgs[] = "?m=";
inline constexpr char DeepLinkScreen[] = "screen";
inline constexpr char DeepLinkScreenArgs[] = "?s=";
inline constexpr char DeepLinkCoins[] = "coins";
inline constexpr char DeepLinkCoinsArgs[] = "?c=";

// The origin of the product's web site, ending in "/".
std::string DeepLinkBase();
// The address of the store listing, and the package id that it ends in.
std::string ShareLink();
std::string AndroidAppID();

// How often, and after how many seconds, an advert that did not load is worth asking for again.
inline constexpr int MaxAdsRetries = 5;
inline constexpr float AdsRetriesInterval = 5;
inline constexpr float BannersRetriesInterval = 30;

// Advert units for trying a format out.
inline constexpr char BannerTestID[] = "test-banner";
inline constexpr char InterstitialTestID[] = "test-interstitial";
inline constexpr char RewardedAdTestID[] = "test-rewarded";

// Tags for diagnostic output, by the area it comes from.
inline constexpr char TEST_INIT[] = "TEST_INIT";
inline constexpr char TEST_UI[] = "TEST_UI";
inline constexpr char TEST_GAME[] = "TEST_GAME";
inline constexpr char TEST_WWW[] = "TEST_WWW";
inline constexpr char TEST_FIREBASE[] = "TEST_FIREBASE";
inline constexpr char TEST_ADMOB[] = "TEST_ADMOB";

// An extra request header; empty for none.
inline constexpr std::string_view header_key;
inline constexpr std::string_view header_value;

enum class SORT_TYPE { SOLVED, TIME, WORD, DATE };

// Light, then dark.
inline constexpr std::array themes{"_LightMode", "_DarkMode"};

inline const std::array<BoardDificulty, 4> classicDificulties{{
    {.ID = 0, .tag = DIFFICULTY_BEGINNER, .boardSize = 6, .minWords = 4, .maxWords = 6},
    {.ID = 1, .tag = DIFFICULTY_EASY, .boardSize = 8, .minWords = 7, .maxWords = 9},
    {.ID = 2, .tag = DIFFICULTY_NORMAL, .boardSize = 10, .minWords = 10, .maxWords = 12},
    {.ID = 3, .tag = DIFFICULTY_HARD, .boardSize = 13, .minWords = 13, .maxWords = 15},
}};

// The digit tables that shape the campaign. Changing a digit moves the levels under every player's saved
// progress.
extern const std::string_view levelsSeed;
extern const std::string_view bonusSeed;
// The campaign loader's place in `levelsSeed`.
inline WorldLocal<int> seedIndex{7};

// The languages on offer. Loading the level data replaces them with the rows of the alphabet table.
extern WorldLocal<std::vector<Language>> languages;

// The language's display name; empty for an unknown code.
std::string GetLanguageExtended(std::string_view code);

// Describes the calling function and its arguments, as in "Shop.Buy(3, hint)". It writes nothing.
std::string PrintMethod(const Component& caller, const std::vector<std::string>& arguments = {},
                        std::string_view function = __builtin_FUNCTION());

}  // namespace Macros

}  // namespace quendale
