/*
 * Runs the curl client against a small server on the same machine. A request goes through Send
 * into the background work, and its reply can be read once that work is settled and collected,
 * which Exchange does in one step. The tests cover which addresses are allowed, what a reply
 * carries, how failures are reported and what happens to an exchange that is dropped.
 */
#include <gmock/gmock.h>

#include "platform/curl_http_client.h"
#include "platform/files.h"
#include "support/loopback/loopback_server.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace quendale {
namespace {

using namespace std::chrono_literals;
using Fault = LoopbackReply::Fault;

class Http : public testing::Test {
protected:
    // Response() is empty until Collect has run. Errors of the transfer come back inside the
    // response, while a request refused beforehand throws.
    HttpResponse Exchange(HttpRequest request) {
        const auto exchange = client.Send(std::move(request));
        work.Settle(1min);
        work.Collect();
        return exchange->Response() ? *exchange->Response() : throw std::runtime_error("no response");
    }

    // Plain http must not leave the machine through a proxy, so every test here runs with a broken one.
    ScopedVariable proxy{"http_proxy", "http://127.0.0.1:1"};
    // Replaces a value from outside that might exempt the loopback address and so hide a use of
    // the proxy.
    ScopedVariable noExceptions{"no_proxy", "example.com"};
    LoopbackServer server;
    BackgroundWork work;
    // Declared last and so destroyed first, before the work it uses and the server it talks to.
    CurlHttpClient client{work};
};

TEST(HttpAddress, MustBeHttpsOrLoopback) {
    // Scheme and host are compared without regard to case, and loopback includes more than the one
    // usual address.
    for (const char* url :
         {"https://example.com/a", "HTTP://LOCALHOST:80", "http://127.0.0.2/", "http://[::1]:8/"}) {
        EXPECT_TRUE(IsAllowedAddress(url)) << url;
    }
    // What counts is the real host: a name that merely begins like a loopback address, or one
    // placed before an @ or after a #, must not open the way for plain http.
    for (const char* url : {"", "example.com", "https://", "http://example.com",
                            "http://127.0.0.1.example.com", "http://localhost@example.com",
                            "http://example.com#@localhost", "ftp://localhost", "file:///etc/passwd"}) {
        EXPECT_FALSE(IsAllowedAddress(url)) << url;
    }
}

TEST_F(Http, CarriesARequestAndItsReplyWhole) {
    // The length is given because the text contains a zero byte, which must survive in both
    // directions.
    const std::string body("a\0b", 3);
    server.Answer("/echo", {.status = 401, .body = body, .headers = {{"X-Reason", "who: you?"}}});
    HttpRequest request{.method = "PUT", .url = server.Url("/echo"), .body = body};
    request.headers.Set("X-Token", "old");
    // Header names ignore case, so this replaces the first value and one header is sent.
    request.headers.Set("x-token", "new");

    const HttpResponse response = Exchange(request);

    // An error status is still an answer; Answered tells whether a reply came, not whether it was
    // a good one.
    EXPECT_TRUE(response.Answered());
    EXPECT_EQ(response.status, 401);
    EXPECT_EQ(response.statusLine, "HTTP/1.1 401 Unauthorized");
    EXPECT_EQ(response.headers.Find("x-reason"), "who: you?");
    EXPECT_EQ(response.body, body);
    const LoopbackRequest received = server.Requests().at(0);
    EXPECT_EQ(received.method, "PUT");
    EXPECT_EQ(received.body, body);
    EXPECT_EQ(received.headers.Find("X-Token"), "new");
}

TEST_F(Http, DoesNotFollowARedirect) {
    server.Answer("/here", {.status = 307, .headers = {{"Location", server.Url("/there")}}});
    EXPECT_EQ(Exchange({.url = server.Url("/here")}).status, 307);
    // A second request would mean that the client had gone on to the new location.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(Http, AFailedExchangeHasAReasonAndNothingElse) {
    const LoopbackServer impostor(LoopbackServer::Security::UntrustedCertificate);
    server.Answer("/cut", {.body = "half", .fault = Fault::DropMidway});
    server.Answer("/huge", {.body = std::string(5000, 'x')});
    server.Answer("/slow", {.fault = Fault::NeverAnswer});

    // Two of these fail after part of the body may have arrived: one is cut midway, the other has
    // 5000 bytes where 4000 are allowed. Status and body must be empty even then.
    for (const auto& [request, reason] : std::vector<std::pair<HttpRequest, std::string>>{
             {{.url = kClosedPortUrl}, "connect"},
             {{.url = impostor.Url()}, "certificate"},
             {{.url = server.Url("/cut")}, "partial"},
             {{.url = server.Url("/huge"), .maxReplyBytes = 4000}, "too large"},
             {{.url = server.Url("/slow"), .timeout = 20ms}, "Timeout"}}) {
        const HttpResponse response = Exchange(request);
        EXPECT_THAT(response.error, testing::HasSubstr(reason));
        EXPECT_EQ(response.status, 0) << reason;
        EXPECT_EQ(response.body, "") << reason;
    }
    // The certificate is checked before the request is sent, so the impostor gets to see nothing.
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(Http, ReadsAFileOnlyWhereThatIsAllowed) {
    const TempFolder folder;
    WriteFileAtomically(folder / "values.json", "{}");
    const std::string url = "file://" + (folder / "values.json").string();

    const HttpResponse response = Exchange({.url = url, .fileUrls = FileUrls::Allowed});
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.body, "{}");
    // A missing file is a failed exchange, whereas a file address without permission is a mistake
    // of the caller and throws.
    EXPECT_FALSE(Exchange({.url = url + ".absent", .fileUrls = FileUrls::Allowed}).Answered());
    EXPECT_THROW(Exchange({.url = url}), std::invalid_argument);
}

TEST_F(Http, RefusesAHeaderThatWouldSmuggleInAnother) {
    HttpRequest request{.url = server.Url()};
    // The line break would end this header and start another one of the sender's choosing.
    request.headers.Set("X-Token", "a\r\nHost: elsewhere");
    EXPECT_THROW(Exchange(request), std::invalid_argument);
}

TEST_F(Http, DroppingAnExchangeEndsItsWork) {
    server.Answer("/slow", {.fault = Fault::NeverAnswer});
    auto exchange = client.Send({.url = server.Url("/slow"), .timeout = {}});
    // Waits until the request has arrived, so the exchange is dropped in the middle of its
    // transfer and not before it began.
    server.AwaitRequest();

    exchange.reset();
    work.Settle(1min);
    work.Collect();
    EXPECT_FALSE(work.Busy());
}

}  // namespace
}  // namespace quendale
