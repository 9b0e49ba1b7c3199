/*
 * Checks how requests are built and how their results are reported, using a fake client that
 * records each request and answers through a function the test supplies. Finish runs a request as
 * a routine of the manager and returns its response, so the tests read like plain calls. Failures
 * are checked both in the response and in the log.
 */
#include "kit/network/network_manager.h"

#include <gmock/gmock.h>

#include "support/services_test.h"

namespace quendale {
namespace {

constexpr const char* kAddress = "https://example.com/notes";

struct Note {
    int id = 7;

    // Lists the members that take part in JSON, which is how a Note becomes {"id":7} in the
    // request body.
    template <class Visitor>
    void Fields(Visitor& field) {
        field("id", id);
    }
};

class NetworkManagerTest : public ServicesTest {
protected:
    // The manager owns the routine, and two frames are enough for the fake client's answer to
    // arrive before the result is read.
    Response Finish(Task<Response> request) {
        const RoutineResult<Response> result(*NetworkManager::Instance(), std::move(request));
        Frames(2);
        return result.Value();
    }
};

TEST_F(NetworkManagerTest, SendsJsonUnlessAHeaderSaysOtherwise) {
    // The answer repeats method and body, so one comparison covers what was sent as well as what
    // came back.
    http->answer = [](const HttpRequest& request) {
        return FakeHttpClient::Reply(201, request.method + request.body);
    };

    EXPECT_EQ(Finish(NetworkManager::POST(kAddress, std::optional(Note()))).data, R"(POST{"id":7})");
    // The caller's header replaces the JSON default although it is written in lower case, so
    // header names have to be compared without regard to case.
    EXPECT_EQ(Finish(NetworkManager::PUT(kAddress, "plain", {{"content-type", "text/plain"}})).data,
              "PUTplain");

    EXPECT_EQ(http->requests.at(0).headers.Find("Content-Type"), "application/json");
    EXPECT_EQ(http->requests.at(1).headers.Find("Content-Type"), "text/plain");
    EXPECT_FALSE(log.Has("TEST_WWW"));
}

TEST_F(NetworkManagerTest, ReportsAndLogsFailures) {
    // No answer has been supplied yet, so the first address gets none, and the plain http one
    // fails in the same way. The code -1 stands for the lack of any status from a server.
    for (const char* address : {kAddress, "http://example.com/not-allowed"}) {
        const Response unanswered = Finish(NetworkManager::GET(address));
        EXPECT_TRUE(unanswered.hasError);
        EXPECT_EQ(unanswered.code, -1);
    }

    http->answer = [](const HttpRequest&) { return FakeHttpClient::Reply(404, "no such note"); };
    const Response refused = Finish(NetworkManager::GET(kAddress));
    EXPECT_TRUE(refused.hasError);
    EXPECT_EQ(refused.code, 404);
    // Two requests without a status and one 404 make three log entries.
    EXPECT_EQ(log.Count("TEST_WWW"), 3);
    EXPECT_TRUE(log.Has("no such note"));
}

}  // namespace
}  // namespace quendale
