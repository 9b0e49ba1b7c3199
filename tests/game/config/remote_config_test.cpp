/*
 * Follows remote values from the listed defaults and a served JSON text, through the update event,
 * to typed reads and to the saved ConfigData record. Most tests set up an answer with
 * ServeRemoteConfig, or leave it out to make the fetch fail, then call Fetch and read keys by
 * type. Values are readable only once a fetch has ended, whether it worked or not.
 */
#include "game/config/remote_config.h"

#include "game/config/config_data.h"
#include "game/config/remote_config_vars.h"
#include "game/config/shell_test.h"

namespace quendale {
namespace {

template <class T>
std::optional<T> Read(const std::string& key) {
    T value{};
    // The returned flag decides, so a stored zero is not mistaken for a missing value.
    return RemoteConfig::GetRemoteValue(key, value) ? std::optional(value) : std::nullopt;
}

class Remote : public ShellTest {
protected:
    // What a reader finds under "cost_hint_bomb" at each update event of one start.
    std::vector<int> Fetch() {
        Tracked reader;
        // Gets one entry for each event, so its size tells how often the event was raised. An
        // entry of -1 means that the key could not be read at that moment.
        std::vector<int> seen;
        FirebaseManager::OnRemoteConfigUpdated->Subscribe(
            reader, [&] { seen.push_back(Read<int>("cost_hint_bomb").value_or(-1)); });
        RemoteConfig::Instance().Initialize();
        Wait(0.2);
        return seen;
    }
};

TEST_F(Remote, AFailedFetchStillAnnouncesTheDefaultsOnce) {
    // Before the first fetch not even the defaults can be read.
    EXPECT_EQ(Read<int>("cost_hint_bomb"), std::nullopt);
    EXPECT_EQ(Fetch(), std::vector{60});

    EXPECT_TRUE(log.Has("[Firebase] Fetch encountered an error or canceled."));
    EXPECT_EQ(Read<float>("reward_video_cooldown"), 3600.0f);
    EXPECT_EQ(Read<float>("daily_time_4"), 75.0f);
    EXPECT_EQ(Read<std::string>("init_categories_free"), "1,2,3,9,11,43,48");
    // This key has no default, so it exists only when the server sends it.
    EXPECT_EQ(Read<int>("hint_reward_video_coins"), std::nullopt);
}

TEST_F(Remote, TheJsonDefaultsAreWellFormed) {
    for (const auto& variable : *FirebaseMacros::RemoteConfigVarString) {
        // A default that opens with a brace is taken for JSON and must parse. Plain texts such as
        // "1,2,3,9,11,43,48" are let through.
        EXPECT_TRUE(!variable.defaultValue.starts_with('{') || Json::accept(variable.defaultValue))
            << variable.key;
    }
}

TEST_F(Remote, FetchedValuesAreThereAtTheEventAndOutlastALaterFailure) {
    ServeRemoteConfig(R"({"cost_hint_bomb": 75, "starting_coins": 7, "hint_reward_video_coins": 12})");
    EXPECT_EQ(Fetch(), std::vector{75});
    EXPECT_TRUE(log.Has("[Firebase] Fetch completed successfully!"));
    EXPECT_EQ(Read<int>("hint_reward_video_coins"), 12);
    EXPECT_EQ(FirebaseMacros::RemoteConfigVarInt->front().ToString(), "starting_coins: 101 -> 7");

    Restart();
    // This is not JSON, so the fetch fails. The 75 fetched before the restart still wins over the
    // default of 60.
    ServeRemoteConfig("<html>");
    EXPECT_EQ(Fetch(), std::vector{75});
}

TEST_F(Remote, AValueThatDoesNotFitLeavesTheReadersOwn) {
    // 4294967301 is 2^32 + 5, which a careless cast to a 32-bit int would turn into 5. 1e300 is
    // too large even for a float, and "many" is no number.
    ServeRemoteConfig(R"({"word": "many", "large": 4294967301, "huge": 1e300})");
    Fetch();
    for (const char* key : {"word", "large", "huge", "unlisted"}) {
        int value = 3;
        EXPECT_FALSE(RemoteConfig::GetRemoteValue(key, value)) << key;
        EXPECT_EQ(value, 3) << key;
    }
    EXPECT_EQ(Read<float>("huge"), std::nullopt);
}

TEST_F(Remote, TheConfigurationRecordKeepsAnUpdateForTheNextStart) {
    ConfigData config = ConfigData::Load(ConfigData::kRecordName);
    // Nothing has been fetched yet, so the update finds no values and leaves the record as it was.
    config.UpdateAdsInfo();
    EXPECT_FALSE(config.Ads_Cascade);
    EXPECT_FALSE(config.CMPConsent.enabled);

    Fetch();
    config.UpdateAdsInfo();
    config.UpdateIDFAInfo();
    // The updates change only the object in memory. The file appears with Save.
    EXPECT_FALSE(std::filesystem::exists(config.FilePath()));
    config.Save();

    const ConfigData next = ConfigData::Load(ConfigData::kRecordName);
    EXPECT_EQ(next.Ads_Cascade.value().Interstitials, "admob_premium,admob,huawei");
    EXPECT_EQ(next.Ads_Cascade.value().Rewarded, "admob,huawei");
    EXPECT_TRUE(next.CMPConsent.enabled);
    EXPECT_EQ(next.CMPConsent.time_since_last_popup_minutes, 10080);
    EXPECT_EQ(next.AppHarbr.interstitial_time_limit, 15);
    EXPECT_TRUE(next.IDFA_Availability.ShouldBeAvailable(1, 4, 0));
    EXPECT_FALSE(next.IDFA_Availability.ShouldBeAvailable(0, 4, 0));
    EXPECT_FALSE(next.IDFA_Availability.ShouldBeAvailable(1, 4, std::nullopt));
}

TEST_F(Remote, AKeyThatDoesNotParseLeavesOnlyItsOwnPartOfTheRecord) {
    // The first value is not JSON at all, while the second is, but holds a text where a bool
    // belongs. Both parts must keep what is set below, and the consent part is still filled from
    // its default.
    ServeRemoteConfig(R"({"ads": "not json", "app_harbr": {"enabled": "perhaps"}})");
    Fetch();
    ConfigData config;
    config.Ads_Cascade.emplace().Banners = "huawei";
    config.AppHarbr.mute_sounds = true;

    config.UpdateAdsInfo();
    EXPECT_EQ(config.Ads_Cascade->Banners, "huawei");
    EXPECT_TRUE(config.AppHarbr.mute_sounds);
    EXPECT_TRUE(config.CMPConsent.enabled);
}

}  // namespace
}  // namespace quendale
