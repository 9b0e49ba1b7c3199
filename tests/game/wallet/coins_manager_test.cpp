/*
 * Tests the coin balance as a ledger of numbered transactions: adding or using coins returns an
 * id, under which the start, change and total can be asked for later. The fixture subscribes to
 * the value event and collects the reported ids in `shown`, which tells when a change becomes
 * visible as opposed to when it is stored. A new player starts with 200 coins, and the expected
 * figures build on that.
 */
#include "game/wallet/coins_manager.h"

#include <gmock/gmock.h>

#include <limits>

#include "game/config/remote_config.h"
#include "kit/essentials/save_file.h"
#include "support/services_test.h"

namespace quendale {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Wallet : public ServicesTest {
protected:
    Wallet() { Open(); }

    void Open() {
        Spawn<SaveManager>();
        // Subscribes before Init, so that an id reported during Init is recorded as well.
        CoinsManager::OnValueChanged->Subscribe(Root(), [this](int id, const auto&) { shown.push_back(id); });
        Coins().Init();
    }

    static CoinsManager& Coins() { return CoinsManager::Instance(); }
    static int StoredCoins() { return SaveManager::LoadSave("coins_manager").value()["coins"].AsInt(); }

    std::vector<int> shown;
};

TEST_F(Wallet, SpendingIsShownAtOnceAndEarningWhenThePayerSaysSo) {
    const int earned = Coins().AddCoins(40);
    EXPECT_EQ(StoredCoins(), 240);
    EXPECT_EQ(Coins().UseCoins(241), -1);
    const int spent = Coins().UseCoins(240);
    EXPECT_EQ(StoredCoins(), 0);
    // The earning is reported only here, although its 40 coins were stored at once, so its id 0
    // comes after the spending's id 1. The id after the last transaction and the negative ones add
    // nothing to the list.
    for (const int id : {earned, -1, -2, spent + 1}) Coins().StartAnimation(id);
    EXPECT_THAT(shown, ElementsAre(-2, 1, 0));

    EXPECT_EQ(Coins().GetTransactionStartCoins(earned), 200);
    EXPECT_EQ(Coins().GetTransactionTotal(earned), 240);
    EXPECT_EQ(Coins().GetTransactionDelta(spent), -240);
    EXPECT_EQ(Coins().GetTransactionTotal(spent + 1), -1);
    EXPECT_FALSE(Coins().CanUseHintLetter());
}

TEST_F(Wallet, TheBalanceSaturates) {
    using Limits = std::numeric_limits<int>;
    Coins().AddCoins(Limits::max());
    // Negating the smallest int would overflow, so using that amount needs the same care as adding
    // the largest one.
    Coins().UseCoins(Limits::min());
    EXPECT_EQ(Coins().GetAvailableCoins(), Limits::max());
    // The largest and the smallest int add up to -1, so already the first of these calls would go
    // below zero without the lower limit.
    Coins().AddCoins(Limits::min());
    Coins().AddCoins(Limits::min());
    EXPECT_EQ(Coins().GetAvailableCoins(), 0);
}

TEST_F(Wallet, AStoredDebtIsForgiven) {
    save_file::Write(world->DataFolder() / "coins_manager", "{coins:-40}");
    Coins().Init();
    EXPECT_EQ(Coins().GetAvailableCoins(), 0);
}

TEST_F(Wallet, TheBalanceAndTheVideosRestOutlastARestart) {
    EXPECT_TRUE(Coins().ShouldShowDailyReward());
    Coins().AddCoins(-5);
    Coins().VideoShown();
    Restart();
    Open();
    EXPECT_EQ(Coins().GetAvailableCoins(), 195);

    world->SetWallClock(UtcNow() + 52s);
    EXPECT_FALSE(Coins().ShouldShowDailyReward());
    // One hour less the 52 seconds that have passed is 3548 seconds, or 59 minutes and 8 seconds.
    EXPECT_EQ(Coins().GetTimeUntilAd(), "00:59:08");
    world->SetWallClock(UtcNow() + 1h);
    EXPECT_TRUE(Coins().ShouldShowDailyReward());
}

TEST_F(Wallet, ARemoteUpdateSetsOnlyThePricesThatItNames) {
    ServeRemoteConfig(R"({"cost_hint_bomb": 7})");
    RemoteConfig::Instance().Initialize();
    Wait(1);
    EXPECT_EQ(Coins().GetTransactionDelta(Coins().UseHintBomb()), -7);
    // The served update names only the bomb's cost, so these two keep the values they had.
    EXPECT_EQ(CoinsManager::videoOffer->reward, 50);
    EXPECT_EQ(*CoinsManager::coinsPerRewardVideo, 60);
}

}  // namespace
}  // namespace quendale
