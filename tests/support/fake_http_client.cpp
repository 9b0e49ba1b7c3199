/*
 * Scripts HTTP for tests: Send records the request, asks the test's function for the answer at
 * once, and wraps it in an exchange that holds it back until a later frame.
 */
#include "support/fake_http_client.h"

#include <fmt/format.h>

#include <utility>

#include "engine/scene/world.h"

namespace quendale {
namespace {

class FakeExchange final : public HttpExchange {
public:
    explicit FakeExchange(std::optional<HttpResponse> response) : response(std::move(response)) {}

    const HttpResponse* Response() const override {
        // Without an answer this stays null for good, like a request that never ends.
        return response && Time().frame > sentInFrame ? &*response : nullptr;
    }

private:
    std::optional<HttpResponse> response;
    std::uint64_t sentInFrame = Time().frame;
};

}  // namespace

HttpResponse FakeHttpClient::Reply(int status, std::string body) {
    return {
        .status = status, .statusLine = fmt::format("HTTP/1.1 {} Scripted", status), .body = std::move(body)};
}

std::unique_ptr<HttpExchange> FakeHttpClient::Send(HttpRequest request) {
    CheckRequest(request);
    requests.push_back(std::move(request));
    // The request was moved into the list, so it is read from there.
    return std::make_unique<FakeExchange>(answer(requests.back()));
}

}  // namespace quendale
