/*
 * Checks the local remote configuration: defaults, a fetch from the configured address,
 * activation, and the values kept in the data folder between runs. Most tests go through StartUp,
 * which runs these steps in the game's order, and then read values by type. The network is either
 * the scripted client or, for file addresses, the real curl client. Where a fetch fails, the test
 * checks which values remain: the kept ones if there are any, otherwise the defaults.
 */
#include "services/local/local_remote_config.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/curl_http_client.h"
#include "platform/files.h"
#include "support/services_test.h"

namespace quendale {
namespace {

class LocalRemoteConfigTest : public ServicesTest {
protected:
    static RemoteConfigService& Config() { return Service<RemoteConfigService>(); }

    // What the game does at every start. Gives the outcome of the fetch, if it has one within `seconds`.
    std::optional<bool> StartUp(double seconds = 0.1) {
        // Lives until the function returns, so its callbacks can still come during the wait below.
        const Tracked owner;
        std::optional<bool> outcome;
        // The fetch starts only once the defaults are in, and activation follows even a failed
        // fetch.
        Config().SetDefaults({{"coins", std::int64_t{101}}, {"mode", "time"}}, owner, [&] {
            Config().Fetch(owner, [&](bool succeeded) {
                outcome = succeeded;
                Config().Activate();
            });
        });
        // Neither the defaults nor the values kept from an earlier run can be read right after the
        // call.
        EXPECT_EQ(Config().Find("coins"), nullptr);
        Wait(seconds);
        return outcome;
    }
};

TEST_F(LocalRemoteConfigTest, WithoutAnAddressTheFetchFailsAtOnce) {
    // An outcome of false means that the fetch ended and failed; one still under way would give no
    // value.
    EXPECT_EQ(StartUp(2 * kFrame), false);
    EXPECT_EQ(Config().GetLong("coins"), 101);
    EXPECT_TRUE(http->requests.empty());
}

TEST_F(LocalRemoteConfigTest, ValuesFromAFileLastWhenTheNextFetchFails) {
    WriteFileAtomically(cacheFolder / "values.json", R"({"coins": 500})");
    product->remoteConfigUrl = "file://" + (cacheFolder / "values.json").string();
    // Replaces the scripted client, so that the file is really read.
    Provide<HttpClient>(std::make_shared<CurlHttpClient>(world->Background()));
    EXPECT_EQ(StartUp(), true);
    EXPECT_EQ(Config().GetLong("coins"), 500);
    EXPECT_EQ(Config().GetString("mode"), "time");

    const HttpResponse notJson = FakeHttpClient::Reply(200, "<html>");
    const HttpResponse notAnObject = FakeHttpClient::Reply(200, "[1]");
    const HttpResponse tooDeep =
        FakeHttpClient::Reply(200, R"({"a":)" + std::string(90'000, '[') + std::string(90'000, ']') + "}");
    // The body is a good document with another value, so only the status can keep 1 from replacing
    // 500.
    const HttpResponse refused = FakeHttpClient::Reply(500, R"({"coins": 1})");
    // The empty last entry is a request that never ends. Only the timeout can finish it, hence the
    // wait of one second more than that.
    for (const auto& answer :
         std::vector<std::optional<HttpResponse>>{notJson, notAnObject, tooDeep, refused, {}}) {
        // The 500 must now come from what the first run kept on disk.
        Restart();
        http->answer = [&](const HttpRequest&) { return answer; };
        EXPECT_EQ(StartUp(LocalRemoteConfig::kFetchTimeoutSeconds + 1), false);
        EXPECT_EQ(Config().GetLong("coins"), 500);
    }
}

TEST_F(LocalRemoteConfigTest, AnAddressThatCannotBeAskedOrAnOversizedDocumentFailsTheFetch) {
    product->remoteConfigUrl = "http://config.example.com/";
    EXPECT_EQ(StartUp(2 * kFrame), false);
    EXPECT_TRUE(log.Has("The remote configuration was not fetched"));

    Restart();
    const std::filesystem::path file = cacheFolder / "values.json";
    // The padding alone fills the limit, so the rest of the document takes it over. Its coins must
    // not get through either, which leaves the default of 101.
    WriteFileAtomically(file, R"({"coins": 500, "padding": ")" +
                                  std::string(LocalRemoteConfig::kMaxDocumentBytes, ' ') + "\"}");
    product->remoteConfigUrl = "file://" + file.string();
    Provide<HttpClient>(std::make_shared<CurlHttpClient>(world->Background()));
    EXPECT_EQ(StartUp(), false);
    EXPECT_EQ(Config().GetLong("coins"), 101);
}

TEST_F(LocalRemoteConfigTest, AFileAddressThatNamesNoRegularFileFailsAtOnce) {
    ASSERT_EQ(mkfifo((cacheFolder / "fifo.json").c_str(), 0600), 0);
    for (const std::string& file : {(cacheFolder / "fifo.json").string(), std::string("/dev/zero")}) {
        Restart();
        Provide<HttpClient>(std::make_shared<CurlHttpClient>(world->Background()));
        product->remoteConfigUrl = "file://" + file;
        // Each frame gives the worker ten seconds, and the fetch would wait thirty.
        EXPECT_EQ(StartUp(2 * kFrame), false) << file;
        EXPECT_TRUE(log.Has("The remote configuration was not fetched: not a regular file")) << file;
        // Otherwise the line logged for the first file would satisfy the check for the second.
        log.Clear();
    }
}

TEST_F(LocalRemoteConfigTest, AReplyThatDoesNotParseIsLoggedWithoutItsText) {
    ServeRemoteConfig("<html>\x1b[2J secret");
    EXPECT_EQ(StartUp(2 * kFrame), false);
    EXPECT_TRUE(log.Has("The remote configuration was not fetched: not JSON (at byte 1)"));
    EXPECT_FALSE(log.Has("secret"));
}

TEST_F(LocalRemoteConfigTest, FetchedValuesWaitForActivation) {
    const Tracked owner;
    ServeRemoteConfig(R"({"coins": 500})");
    Config().Fetch(owner, [](bool) {});
    Frames(2);
    // No defaults were set here, so there is nothing to read before the activation.
    EXPECT_EQ(Config().GetLong("coins"), std::nullopt);
    Config().Activate();
    EXPECT_EQ(Config().GetLong("coins"), 500);
}

TEST_F(LocalRemoteConfigTest, AValueIsReadOnlyAsWhatItCanBe) {
    // Each value tries one conversion. A spelled-out 4 reads as a whole number, but 2.5 is not
    // rounded, and 1e300 does not fit into 64 bits.
    ServeRemoteConfig(R"({"whole": 3, "spelled": "4", "fraction": 2.5, "huge": 1e300, "word": "many",
                          "flag": true, "table": {"b": [1], "a": 2}, "mode": null})");
    StartUp();

    EXPECT_EQ(Config().GetDouble("whole"), 3.0);
    EXPECT_EQ(Config().GetLong("spelled"), 4);
    EXPECT_EQ(Config().GetBool("flag"), true);
    // A table reads as its JSON without spaces, with the keys in the order they came.
    EXPECT_EQ(Config().GetString("table"), R"({"b":[1],"a":2})");
    // A null counts as no value, so the default shows.
    EXPECT_EQ(Config().GetString("mode"), "time");
    EXPECT_EQ(Config().GetString("whole"), std::nullopt);
    for (const char* key : {"fraction", "huge", "word", "flag", "table", "absent"}) {
        EXPECT_EQ(Config().GetLong(key), std::nullopt) << key;
    }
}

TEST_F(LocalRemoteConfigTest, DamagedKeptValuesAreSetAside) {
    // The closing brace is missing, as if the write had been cut short.
    WriteFileAtomically(dataFolder / "remote_config.json", R"({"coins": 5)");
    StartUp();
    EXPECT_EQ(Config().GetLong("coins"), 101);
    EXPECT_TRUE(exists(dataFolder / "remote_config.json.damaged"));
}

}  // namespace
}  // namespace quendale
