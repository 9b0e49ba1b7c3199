/*
 * Keeps the player's coins, the prices and rewards around them, and the time of the last rewarded
 * video. Changes by `AddCoins` and `UseCoins` go through `Transact`, which records the balance
 * before and after and returns an id. `StartAnimation` takes such an id and tells the listeners of
 * `OnValueChanged`, so the balance itself may change well before the display does.
 */
#include "game/wallet/coins_manager.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "game/config/firebase_macros.h"
#include "game/config/firebase_manager.h"
#include "game/config/remote_config.h"
#include "game/navigation/time_text.h"

namespace quendale {
namespace {

int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    // A sum beyond the range of int stops at its end: 2,147,483,000 + 1,000 becomes 2,147,483,647
    // and does not wrap to a negative balance.
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

void SaveNow() {
    if (SaveManager* saves = SaveManager::Instance()) saves->ForceSaveNow();
}

}  // namespace

void CoinsManager::OnCreateInstance() {
    if (SaveManager* saves = SaveManager::Instance()) saves->Register(*this);
    FirebaseManager::OnRemoteConfigUpdated->Subscribe(*this, &CoinsManager::UpdateValuesFromRemoteConfig);
}

void CoinsManager::Init() {
    if (!LoadSave()) {
        // Without a record the player begins with the starting coins and with no video seen.
        SetCoins(*coinsStart);
        lastRewardVideo = kMinimumTime;
    }
    OnValueChanged->Raise(kShowBalance, nullptr);
}

int CoinsManager::AddCoins(std::int64_t nCoins) {
    // Listeners hear nothing of this yet. The caller passes the returned id to `StartAnimation`
    // when the coins should be seen to arrive.
    const int id = Transact(nCoins);
    console::Info("AddCoins {}: {} - {}", nCoins, GetTransactionStartCoins(id), coins);
    if (nCoins > 0) SaveNow();
    return id;
}

int CoinsManager::UseCoins(int nCoins, Ref<SceneObject> from) {
    // A price equal to the balance can be paid: 50 coins buy what costs 50. With 49 nothing
    // changes and no transaction is recorded.
    if (coins < nCoins) return kNoTransaction;
    // Widened before the sign changes, because the lowest int has no positive counterpart in int.
    const int id = Transact(-std::int64_t{nCoins});
    SaveNow();
    StartAnimation(id, std::move(from));
    return id;
}

void CoinsManager::StartAnimation(int transactionID, Ref<SceneObject> from) {
    if (IsIssued(transactionID)) OnValueChanged->Raise(transactionID, std::move(from));
}

void CoinsManager::VideoShown() {
    lastRewardVideo = LocalNow();
    SaveNow();
}

std::string CoinsManager::GetTimeUntilAd() const {
    return HoursMinutesAndSeconds(SecondsUntilAd());
}

void CoinsManager::UpdateValuesFromRemoteConfig() {
    using namespace FirebaseMacros;
    // Changes the amount for a later start and leaves the present balance as it is.
    RemoteConfig::GetRemoteValue(REMOTE_CONFIG_STARTING_COINS_KEY, *coinsStart);
    RemoteConfig::GetRemoteValue(REMOTE_CONFIG_COST_CATEGORY, *coinsCostCategory);
    RemoteConfig::GetRemoteValue(REMOTE_CONFIG_COST_HINT_LETTER, *coinsCostHintLetter);
    RemoteConfig::GetRemoteValue(REMOTE_CONFIG_COST_HINT_BOMB, *coinsCostHintBomb);
    RemoteConfig::GetRemoteValue(REMOTE_CONFIG_COST_HINT_FAN, *coinsCostHintFan);
    RemoteConfig::GetRemoteValue(REMOTE_CONFIG_REWARD_CAMPAING_PER_STAR, *coinsPerLevelStar);
    RemoteConfig::GetRemoteValue(REMOTE_CONFIG_REWARD_CAMPAING_BONUS, *coinsPerBonusLevel);
    RemoteConfig::GetRemoteValue(REMOTE_CONFIG_HINT_REWARD_VIDEO_COINS, *coinsPerRewardVideo);
    RemoteConfig::GetRemoteValue(REMOTE_CONFIG_IAP_REWARD_AD, videoOffer->reward);
    RemoteConfig::GetRemoteValue(REMOTE_CONFIG_REWARD_VIDEO_COOLDOWN, *timeBetweenRewardedVideos);
}

Json CoinsManager::Save() const {
    return {{"coins", coins}, {"lastRewardVideo", ToCompactText(lastRewardVideo)}};
}

bool CoinsManager::LoadSave() {
    const std::optional<SaveNode> record = SaveManager::LoadSave(*this);
    if (!record) return false;
    // A record without a readable amount falls back to the starting coins, and one without a
    // readable time counts as no video seen.
    SetCoins((*record)["coins"].AsInt(*coinsStart));
    lastRewardVideo = ParseCompactTime((*record)["lastRewardVideo"].AsText()).value_or(kMinimumTime);
    return true;
}

// No stored record and no remote reward can put the player in debt.
void CoinsManager::SetCoins(int value) {
    value = std::max(value, 0);
    console::Info("CoinsChanged:{} - {}", coins, value);
    coins = value;
}

int CoinsManager::Transact(std::int64_t change) {
    const int start = coins;
    SetCoins(Saturated(start + change));
    // `delta` is the change that was asked for, not the one that took effect: from 30 coins, a
    // change of -50 is recorded as start 30, delta -50 and final 0.
    transactions.push_back({.start = start, .delta = Saturated(change), .final = coins});
    // The id is the index of the record, so records must stay where they are for as long as ids
    // are in use.
    return static_cast<int>(transactions.size()) - 1;
}

bool CoinsManager::IsIssued(int id) const {
    return id >= 0 && id < std::ssize(transactions);
}

CoinsAnimationData CoinsManager::Transaction(int id) const {
    return IsIssued(id) ? transactions[id] : CoinsAnimationData{-1, -1, -1};
}

double CoinsManager::SecondsUntilAd() const {
    // Falls below zero once the wait is over: with 300 seconds between videos, 200 remain after
    // 100, and after 400 the result is -100.
    return *timeBetweenRewardedVideos - std::chrono::duration<double>(LocalNow() - lastRewardVideo).count();
}

}  // namespace quendale
