/*
 * Checks the probe loop that decides whether the device is online, with a real curl client talking
 * to a loopback server. The tests change the server's answer, let time pass, and then compare the
 * number of requests with the verdicts heard. The checker reports a verdict only when it differs
 * from the last one.
 */
#include "kit/network/internet_checker.h"

#include <gmock/gmock.h>

#include "kit/essentials/routine_result.h"
#include "platform/curl_http_client.h"
#include "support/loopback/loopback_server.h"
#include "support/services_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;

class InternetCheckerTest : public ServicesTest {
protected:
    // Address, client and subscription are put in place before Instance() is asked for the
    // checker, so that its first probe finds them and its first verdict is heard.
    InternetChecker& StartProbing(std::string address) {
        product->probeUrl = std::move(address);
        Provide<HttpClient>(std::make_shared<CurlHttpClient>(world->Background()));
        InternetChecker::OnConnectionStatusChanged->Subscribe(
            listener, [this](InternetChecker&, bool online) { verdicts.push_back(online); });
        return *InternetChecker::Instance();
    }

    LoopbackServer server;
    Tracked listener;
    std::vector<bool> verdicts;
};

TEST_F(InternetCheckerTest, TellsOfChangesOnlyAndProbesFasterWhileOffline) {
    server.Answer("/probe", {.status = 204});
    const InternetChecker& checker = StartProbing(server.Url("/probe"));
    Wait(14);
    EXPECT_TRUE(checker.HasInternet());
    EXPECT_EQ(server.Requests().size(), 3u);

    // A page with status 200, as a sign-in portal sends, counts as offline. Three requests took 14
    // seconds before, and now three more fit into 9.
    server.Answer("/probe", {.status = 200, .body = "Please sign in"});
    Wait(9);
    EXPECT_FALSE(checker.HasInternet());
    EXPECT_EQ(server.Requests().size(), 6u);

    server.Answer("/probe", {.status = 204});
    Wait(3);
    // The first true is reported as well, because the checker starts out as offline.
    EXPECT_THAT(verdicts, ElementsAre(true, false, true));
}

TEST_F(InternetCheckerTest, ARedirectAClosedPortAndNoAddressAreOffline) {
    // The redirect must not be followed: its target answers 204 and would make the device look
    // online.
    server.Answer("/probe", {.status = 302, .headers = {{"Location", server.Url("/portal")}}});
    server.Answer("/portal", {.status = 204});
    for (const std::string& address : {server.Url("/probe"), std::string(kClosedPortUrl), std::string()}) {
        Restart();
        const InternetChecker& checker = StartProbing(address);
        Wait(1);
        EXPECT_FALSE(checker.HasInternet()) << address;
    }
    // Going from the initial offline state to an offline verdict is no change, so nothing is
    // reported. The single request is the one to the redirecting address.
    EXPECT_TRUE(verdicts.empty());
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(InternetCheckerTest, NeverRunsTwoLoopsAndEndsOnStop) {
    server.Answer("/probe", {.status = 204});
    InternetChecker& checker = StartProbing(server.Url("/probe"));
    Wait(1);
    // Stop and Start come without a frame between them. If the first loop lived on beside the
    // second, it would send requests of its own; two in all means one for each start, and none in
    // the 20 seconds after the last stop.
    checker.Stop();
    checker.Start();
    Wait(5);
    checker.Stop();
    Wait(20);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(InternetCheckerTest, ReadsAHeaderOfARedirect) {
    server.Answer("/where", {.status = 302, .headers = {{"X-Country", "SE"}}});
    // The checker serves as the owner of the routine. The header is read from the 302 answer
    // itself, and its name matches in spite of the different case.
    const RoutineResult<std::string> header(StartProbing(""),
                                            InternetChecker::GetHeader(server.Url("/where"), "x-country"));
    Frames(2);
    EXPECT_EQ(header.Value(), "SE");
}

}  // namespace
}  // namespace quendale
