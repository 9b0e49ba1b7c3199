/*
 * Sends requests through ServiceManager, mostly over real HTTP to a loopback backend, and checks
 * which paths are called in what order, which code the caller gets and which tokens are kept. A
 * refused post is mended in steps: the device registers, a session starts, and the post is sent
 * again after a pause. Begin only starts a request, so time must pass before its outcome can be
 * read; PostScore does both. After a Restart a test has to call Connect again before it posts.
 */
#include "game/backend/service_manager.h"

#include <gmock/gmock.h>

#include "kit/essentials/routine_result.h"
#include "kit/essentials/save_file.h"
#include "platform/curl_http_client.h"
#include "platform/files.h"
#include "platform/key_storage.h"
#include "support/loopback/loopback_backend.h"
#include "support/services_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Fault = LoopbackReply::Fault;
using Outcome = RoutineResult<std::optional<IServiceRequest>>;

constexpr auto kRegister = LoopbackBackend::kRegisterPath;
constexpr auto kSession = LoopbackBackend::kSessionPath;
constexpr auto kScore = LoopbackBackend::kScorePath;

// A keyring that keeps its key back until the player unlocks it.
struct LockedKeyring final : KeyStorage {
    bool Prepare() override {
        asked = true;
        return unlocked;
    }
    std::optional<std::string> Key() override {
        return unlocked ? std::optional(std::string(32, 'k')) : std::nullopt;
    }

    // Turns true at the first Prepare and stays true, which shows whether a key has been asked for
    // yet.
    bool asked = false;
    bool unlocked = false;
};

class ServiceManagerTest : public ServicesTest {
protected:
    // Members are constructed before this body runs, so backend already has its address here.
    ServiceManagerTest() { Connect(backend.Url()); }

    void Connect(std::string address) {
        product->backendUrl = std::move(address);
        // The client is made with the present world's Background, so a new world needs a new one.
        // It also takes the place of any scripted client a test provided before.
        Provide<HttpClient>(std::make_shared<CurlHttpClient>(world->Background()));
    }

    static SVPostScore Score(std::string board = "B") {
        return SVPostScore({.board_id = std::move(board),
                            .game_mode = 1,
                            .time = 5000,
                            .success = true,
                            .stars = 3,
                            .hint_letter = 4,
                            .hint_bomb = 5,
                            .hint_fan = 6,
                            .language = "en"});
    }

    static Outcome Begin(IServiceRequest request) {
        ServiceManager& manager = *ServiceManager::Instance();
        return {manager, manager.GetService(std::move(request))};
    }

    IServiceRequest PostScore() {
        const Outcome outcome = Begin(Score());
        // Lets up to 60 seconds pass, one at a time, and stops early when the routine ends. A post
        // that was dropped has an empty result, on which value() throws.
        for (int second = 0; second < 60 && outcome.routine.Running(); ++second) Wait(1);
        return outcome.Value().value();
    }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const LoopbackRequest& request : backend.Requests()) paths.push_back(request.path);
        return paths;
    }

    LoopbackBackend backend;
};

TEST_F(ServiceManagerTest, TheFirstPostRegistersStartsASessionAndIsSentAgain) {
    const Outcome outcome = Begin(Score());
    // The tokens are mended well within 4.9 seconds, but the repeat is held back until some moment
    // between 4.9 and 5.4 seconds.
    Wait(4.9);
    EXPECT_THAT(Paths(), ElementsAre(kScore, kRegister, kSession));
    Wait(0.5);
    EXPECT_THAT(Paths(), ElementsAre(kScore, kRegister, kSession, kScore));

    const std::vector<LoopbackRequest> sent = backend.Requests();
    // The first post goes out with the placeholder "nil" as its token, which the backend refuses.
    // A registration has no token to show yet and leaves the header out.
    EXPECT_EQ(sent[0].headers.Find("X-AUTH-TOKEN"), "nil");
    EXPECT_EQ(sent[1].headers.Find("X-AUTH-TOKEN"), std::nullopt);
    for (const LoopbackRequest& request : sent) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.headers.Find("Content-Type"), "application/json");
    }

    const IServiceRequest done = outcome.Value().value();
    EXPECT_EQ(done.ServiceState, ServiceState::COMPLETE);
    EXPECT_EQ(done.ResponseCode, 200);
    const Stats stats = ServerStatisticsData::CreateFromJSON(done.Body).value().stats.value();
    EXPECT_EQ(stats.pctl, 25);
    EXPECT_EQ(stats.avg, 46'250);

    for (const std::string& secret :
         {ServiceManager::Instance()->DeviceToken(), ServiceManager::Instance()->SessionToken(),
          std::string(LoopbackBackend::kSecretPrefix)}) {
        EXPECT_FALSE(log.Has(secret));
    }
}

TEST_F(ServiceManagerTest, ARequestOfTheDeviceIsMendedByRegisteringAlone) {
    const Outcome outcome = Begin(SVStartSession("en_US"));
    Wait(5.5);
    // Starting a session needs only the device's token, so one registration is enough, where a
    // post needs a session too.
    EXPECT_THAT(Paths(), ElementsAre(kSession, kRegister, kSession));
    EXPECT_TRUE(outcome.Value().value().IsOk());
    EXPECT_TRUE(ServiceManager::Instance()->GetInstallationKey());
}

TEST_F(ServiceManagerTest, TheBodiesAreWhatTheBackendReads) {
    device->applicationVersion = "2.14.3";
    device->graphicsVendor = "Vendor \"V\"";
    // Whole strings are compared, so the order of the fields counts as well. The version 2.14.3 is
    // cut to 2.14, and the quotes in the vendor's name must come out escaped.
    EXPECT_EQ(
        SVRegisterDevice().RawData,
        R"({"app_version":"2.14","app_platform":"ANDROID","device_udid":"test-device","app_id":"Quendale"})");
    EXPECT_EQ(SVStartSession("pt-BR").RawData,
              R"({"network_status":"wifi","device_model":"Test model","device_vendor":"Vendor \"V\"",)"
              R"("screen_width":"1080","os_version":"Test OS","locale":"pt-BR","screen_height":"1920",)"
              R"("os_name":"Test OS"})");
    EXPECT_EQ(Score().RawData,
              R"({"board_id":"B","game_mode":1,"time":5000,"success":true,"stars":3,"hint_letter":4,)"
              R"("hint_bomb":5,"hint_fan":6,"language":"en","platform":0,"is_debug":false})");
}

TEST_F(ServiceManagerTest, TheSessionSurvivesARestartAndIsNotInTheDecodedFile) {
    PostScore();
    // Unpack takes off the file's own encoding, so what is searched here is the plain content, in
    // which the tokens must still be unreadable.
    const std::string file = save_file::Unpack(ReadFile(dataFolder / "ServiceData.dat").value());
    for (const std::string& token :
         {ServiceManager::Instance()->DeviceToken(), ServiceManager::Instance()->SessionToken()}) {
        ASSERT_THAT(token, StartsWith(ServiceManager::AUTH));
        // The AUTH prefix is cut off before the search, so a token stored without its prefix would
        // be found too.
        EXPECT_THAT(file, Not(HasSubstr(token.substr(std::string_view(ServiceManager::AUTH).size()))));
    }
    EXPECT_THAT(file, Not(HasSubstr("KA_X2")));

    Restart();
    // This address ends in a slash, yet the backend must see the same score path. Just one kScore
    // is added to the list, since the stored tokens are accepted and nothing has to be mended.
    Connect(backend.Url("/"));
    EXPECT_EQ(PostScore().ResponseCode, 200);
    EXPECT_THAT(Paths(), ElementsAre(kScore, kRegister, kSession, kScore, kScore));
}

TEST_F(ServiceManagerTest, GivesUpAfterFiveRefusals) {
    backend.Answer(kScore, {.status = 401});
    EXPECT_EQ(PostScore().ResponseCode, 401);
    EXPECT_EQ(backend.Requests(kScore).size(), 5u);
    // Registration follows every refusal, the fifth included, which is why both counts are 5.
    EXPECT_EQ(backend.Requests(kRegister).size(), 5u);
    EXPECT_EQ(log.Count("[ServiceManager] Service: SendScore Invalid Code: 401 URL: " + backend.Url(kScore)),
              5);
}

TEST_F(ServiceManagerTest, ASessionThatStandsKeepsItsToken) {
    PostScore();
    ServiceManager& manager = *ServiceManager::Instance();
    const std::string token = manager.SessionToken();
    // A 453 means that the session already stands, so StartSession reports success and ignores the
    // other SessionID in the body.
    backend.Answer(kSession, {.status = 453, .body = R"({"SessionID": "another"})"});

    const RoutineResult<bool> started(manager, manager.StartSession());
    Wait(1);

    EXPECT_TRUE(started.Value());
    EXPECT_EQ(manager.SessionToken(), token);
}

TEST_F(ServiceManagerTest, AnyOtherFailureEndsThePostAfterOneSend) {
    std::size_t sends = 0;
    for (const auto& [reply, code] : std::vector<std::pair<LoopbackReply, int>>{
             {{.status = 500}, 500},
             {{.status = 307, .headers = {{"Location", backend.Url("/elsewhere")}}}, 307},
             {{.body = R"({"success": true})", .fault = Fault::DropMidway}, ServiceManager::NETWORK_ERROR},
             {{.body = std::string(1 << 20, ' ')}, ServiceManager::NETWORK_ERROR}}) {
        backend.Answer(kScore, reply);
        EXPECT_EQ(PostScore().ResponseCode, code);
        // The count covers all paths, so it would also show a registration, a repeat or a followed
        // redirect to /elsewhere. The reply cut off midway and the one of 1,048,576 spaces have no
        // failing status, but they still end as NETWORK_ERROR.
        EXPECT_EQ(backend.Requests().size(), ++sends);
    }
}

TEST_F(ServiceManagerTest, RubbishInA200IsAFailureAndTheQueueGoesOn) {
    // The session path is spoilt first, while registering still works; in the second round both
    // give rubbish. The last piece has the right keys with values of the wrong type, and its
    // "hush" must not reach the log.
    for (const char* path : {kSession, kRegister}) {
        for (const char* rubbish :
             {"<html>", "{}", R"({"InstallationID": 1, "SecretKey": "hush", "SessionID": []})"}) {
            backend.Answer(path, {.body = rubbish});
            EXPECT_EQ(PostScore().ResponseCode, 401) << path << rubbish;
            EXPECT_EQ(ServiceManager::Instance()->SessionToken(), "nil");
        }
    }
    EXPECT_FALSE(log.Has("hush"));

    // The first backend would go on answering with rubbish, so a new one shows that the same
    // manager still takes posts.
    const LoopbackBackend mended;
    Connect(mended.Url());
    EXPECT_EQ(PostScore().ResponseCode, 200);
}

TEST_F(ServiceManagerTest, AnExceptionIsAFailureAndTheQueueGoesOn) {
    Provide<HttpClient>(http);
    // The client throws instead of returning an error, so the manager has to turn the exception
    // into a code and end the request itself.
    http->answer = [](const HttpRequest&) -> HttpResponse { throw std::runtime_error("broken"); };
    EXPECT_EQ(PostScore().ResponseCode, ServiceManager::NETWORK_ERROR);
    EXPECT_EQ(log.TakeExceptions().size(), 1u);

    Connect(backend.Url());
    EXPECT_EQ(PostScore().ResponseCode, 200);
}

TEST_F(ServiceManagerTest, ASilentBackendTimesOutAndHoldsUpNeitherFramesNorQuitting) {
    backend.Answer(kScore, {.fault = Fault::NeverAnswer});
    const auto run = [&](int seconds) {
        // Ticks the world directly; if a send blocked the frame, this loop would stand still with
        // it.
        for (int second = 0; second < seconds; ++second) world->Tick(1);
    };
    IServiceRequest request = Score();
    // With a single retry the request is still running after 120 ticks and has timed out by the
    // 125th.
    request.MaximumTimeoutRetries = 1;
    const Outcome outcome = Begin(request);

    run(120);
    EXPECT_TRUE(outcome.routine.Running());
    run(5);
    EXPECT_EQ(outcome.Value().value().ResponseCode, ServiceManager::NETWORK_TIMEDOUT);

    Begin(Score());
    run(1);
    EXPECT_TRUE(world->Background().Busy());
    // The world goes while a request is still waiting for its answer; if its end waited for the
    // backend, the test would be held up here.
    world.reset();
}

TEST_F(ServiceManagerTest, NothingGoesToAnUntrustedOrAbsentBackend) {
    const LoopbackBackend impostor(LoopbackServer::Security::UntrustedCertificate);
    Connect(impostor.Url());
    EXPECT_EQ(PostScore().ResponseCode, ServiceManager::NETWORK_ERROR);
    // The connection fails over the certificate before a request is sent, so the backend has
    // nothing on record.
    EXPECT_TRUE(impostor.Requests().empty());

    Connect("http://example.com");
    EXPECT_EQ(PostScore().ResponseCode, ServiceManager::NETWORK_NULL);
    EXPECT_TRUE(log.Has("Failed to create WWW"));

    // Both an http address and an empty one give NETWORK_NULL, but only the first is logged. The
    // log is cleared so that its line does not count against the empty one.
    log.Clear();
    Connect("");
    EXPECT_EQ(PostScore().ResponseCode, ServiceManager::NETWORK_NULL);
    EXPECT_FALSE(log.Has("[ServiceManager]"));
}

TEST_F(ServiceManagerTest, ANewerPostReplacesAWaitingOneButNotTheOneUnderWay) {
    const Outcome underWay = Begin(Score("first"));
    // After a second the first post has been sent and is waiting for its repeat, so the next two
    // can only queue.
    Wait(1);
    const Outcome replaced = Begin(Score("second"));
    const Outcome newest = Begin(Score("third"));
    Wait(1);
    EXPECT_FALSE(replaced.routine.Running());
    EXPECT_EQ(backend.Requests(kScore).size(), 1u);
    Wait(5);

    EXPECT_TRUE(underWay.Value().value().IsOk());
    EXPECT_FALSE(replaced.Value());
    EXPECT_TRUE(newest.Value().value().IsOk());
    // "first" is sent twice, before and after the tokens are mended, and "third" once; "second"
    // never leaves the queue.
    EXPECT_EQ(backend.Requests(kScore).size(), 3u);
}

TEST_F(ServiceManagerTest, AsksForTheKeyOnlyWithATokenInHandAndWaitsForIt) {
    const auto keyring = std::make_shared<LockedKeyring>();
    Provide<KeyStorage>(keyring);
    const Outcome first = Begin(Score());
    Frames();
    EXPECT_FALSE(keyring->asked);
    Wait(10);
    // The post is refused and the device registers, and then all stops at the key: the new token
    // has to be sealed before a session is started.
    EXPECT_THAT(Paths(), ElementsAre(kScore, kRegister));
    keyring->unlocked = true;
    Wait(6);
    EXPECT_TRUE(first.Value().value().IsOk());

    Restart();
    Connect(backend.Url());
    Provide<KeyStorage>(keyring);
    keyring->unlocked = false;
    const Outcome second = Begin(Score());
    Wait(1);
    keyring->unlocked = true;
    // The post ends within a second of the unlocking, sooner than a refused one would be repeated,
    // so the stored tokens were used.
    Wait(1);
    EXPECT_TRUE(second.Value().value().IsOk());
}

TEST_F(ServiceManagerTest, ReadsTheCodeOfAFailedExchangeFromItsErrorText) {
    Provide<HttpClient>(http);
    // Without a status the code is the number that begins the error text: "401 Unauthorized" gives
    // 401, and "Could not connect" has none and gives NETWORK_ERROR. A status line without a code
    // is invalid even when the status is 200.
    for (const auto& [reply, code] : std::vector<std::pair<HttpResponse, int>>{
             {{.error = "401 Unauthorized"}, 401},
             {{.error = "Could not connect"}, ServiceManager::NETWORK_ERROR},
             {{.status = 200, .statusLine = "HTTP/1.1"}, ServiceManager::NETWORK_INVALID_CODE}}) {
        http->answer = [reply](const HttpRequest&) { return reply; };
        const Outcome outcome = Begin(SVRegisterDevice());
        Frames(2);
        EXPECT_EQ(outcome.Value().value().ResponseCode, code) << reply.error;
    }
    EXPECT_EQ(http->requests.size(), 3u) << "a request without a token is sent once";
}

TEST(ServiceManager, ReadsTheCodeOfAStatusLine) {
    // The code is the second word of the line; a missing word gives -1 and a word that is not a
    // number gives 0.
    for (const auto& [line, code] :
         std::map<std::string, int>{{"HTTP/2 200", 200}, {"HTTP/1.1", -1}, {"HTTP/1.1 OK", 0}}) {
        EXPECT_EQ(ServiceManager::GetResponseCode(line), code) << line;
    }
}

}  // namespace
}  // namespace quendale
