#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "kit/essentials/save_manager.h"
#include "kit/essentials/singleton.h"
#include "platform/clocks.h"

namespace quendale {

// One change of the balance.
struct CoinsAnimationData {
    int start = 0;
    int delta = 0;
    int final = 0;
};

// Coins that the coins screen has on offer.
struct CoinOffer {
    int reward = 30;
    bool isVideo = true;
};

// The wallet and the game's prices. Every change is a numbered transaction, so that coins can be paid at once
// and shown later.
class CoinsManager final : public Singleton<CoinsManager>, public ISaveable {
public:
    static constexpr int kNoTransaction = -1;
    // In place of a transaction: show the balance, without animation.
    static constexpr int kShowBalance = -2;

    static inline WorldLocal<int> coinsStart{200};
    static inline WorldLocal<int> coinsCostCategory{60};
    static inline WorldLocal<int> coinsCostHintLetter{30};
    static inline WorldLocal<int> coinsCostHintBomb{60};
    static inline WorldLocal<int> coinsCostHintFan{40};
    static inline WorldLocal<int> coinsPerLevelStar{1};
    static inline WorldLocal<int> coinsPerBonusLevel{20};
    static inline WorldLocal<int> coinsPerDailyCompleted{50};
    static inline WorldLocal<int> coinsPerMessageSolved{10};
    // For the video offered to a player who is short of coins for a hint.
    static inline WorldLocal<int> coinsPerRewardVideo{60};
    // The video on the coins screen, which then rests for this many seconds.
    static inline WorldLocal<CoinOffer> videoOffer;
    static inline WorldLocal<float> timeBetweenRewardedVideos{3600};

    // A transaction is to be shown. Its coins come from that object, if there is one.
    static inline WorldLocal<Event<int, Ref<SceneObject>>> OnValueChanged;

    // The coin counter that is shown again whenever a popup goes.
    Ref<SceneObject> uiCoins;

    void Init();
    int GetAvailableCoins() const { return coins; }

    // Coins are paid at once; the caller chooses when the counter shows them.
    int AddCoins(std::int64_t nCoins);
    // `kNoTransaction` when the balance is too low.
    int UseCoins(int nCoins, Ref<SceneObject> from = {});
    void StartAnimation(int transactionID, Ref<SceneObject> from = {});

    // -1 for an id that was not issued in this run.
    int GetTransactionStartCoins(int id) const { return Transaction(id).start; }
    int GetTransactionDelta(int id) const { return Transaction(id).delta; }
    int GetTransactionTotal(int id) const { return Transaction(id).final; }

    bool CanUseHintLetter() const { return coins >= *coinsCostHintLetter; }
    bool CanUseHintBomb() const { return coins >= *coinsCostHintBomb; }
    bool CanUseHintFan() const { return coins >= *coinsCostHintFan; }
    bool CanUnlockCategory() const { return coins >= *coinsCostCategory; }
    int UseHintLetter() { return UseCoins(*coinsCostHintLetter); }
    int UseHintBomb() { return UseCoins(*coinsCostHintBomb); }
    int UseHintFan() { return UseCoins(*coinsCostHintFan); }
    int UnlockCategory() { return UseCoins(*coinsCostCategory); }

    // The coins screen's video: starts its rest, whether that is over, and what is left of it as "00:59:08".
    void VideoShown();
    bool ShouldShowDailyReward() const { return SecondsUntilAd() < 0; }
    std::string GetTimeUntilAd() const;

    void UpdateValuesFromRemoteConfig();

    std::string SaveId() const override { return "coins_manager"; }
    Json Save() const override;

private:
    void OnCreateInstance() override;

    bool LoadSave();
    void SetCoins(int value);
    int Transact(std::int64_t change);
    bool IsIssued(int id) const;
    CoinsAnimationData Transaction(int id) const;
    double SecondsUntilAd() const;

    int coins = 0;
    LocalTime lastRewardVideo = kMinimumTime;
    // A transaction's id is its place here.
    std::vector<CoinsAnimationData> transactions;
};

}  // namespace quendale
