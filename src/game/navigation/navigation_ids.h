#pragma once

namespace quendale {

enum class SCREENS {
    MAIN,
    CAMPAIGN,
    DAILY,
    CLASSIC,
    MESSAGE,
    MESSAGE_CREATE,
    MESSAGE_RECEIVED,
    MESSAGE_DRAFTS,
    GAME,
    SETTINGS,
    COINS,
    PLAYER_PROGRESS
};

// Each with the values it is opened with; those in brackets may be left out.
enum class POPUPS {
    MESSAGE,             // text, [button label]
    MESSAGE_OPTIONS,     // text, [positive label, negative label, [background exit]]
    FINISH,              // a UIFinishPopupData
    GAME_PAUSE,          // none
    LANGUAGE,            // none
    MESSAGE_OPTIONS3,    // text, [three labels, [background exit]]
    REWARDED_COINS,      // amount, transaction, [text]
    DAILY_REWARD,        // none
    CATEGORY_PROGRESS,   // category, level, progress, step
    GAME_MODE_PROGRESS,  // mode as an int, level, trophy index, stars
};

enum class OVERLAY { CAMPAIGN_TROPHY, CAMPAIGN_CHECKPOINT, DAILY_REWARD };

enum class FINISH_FROM { CAMPAIGN, DAILY, CLASSIC, MESSAGE };

}  // namespace quendale
