/*
 * Sends GET, POST and PUT requests and folds each reply into a small `Response`. The public
 * methods choose verb, body and content type, `Request` adds the headers, and `SendAndLog` waits,
 * converts and logs. An HTTP failure comes back as a value, so callers have to look at `hasError`.
 */
#include "kit/network/network_manager.h"

#include "kit/essentials/log.h"
#include "kit/network/round_trip.h"
#include "platform/printable.h"

namespace quendale {
namespace {

void AddToLogResponse(const HttpRequest& request, const Response& response) {
    // Tests the code and not `hasError`, so a 302 is logged as well, and so is the -1 of a missing
    // reply.
    if (response.code >= 200 && response.code < 300) return;
    Log::Warning("TEST_WWW", request.url, std::to_string(response.code), request.body, ForLog(response.data));
}

Task<Response> SendAndLog(HttpRequest request) {
    // Passes a copy, because the log needs the address and body afterwards.
    const HttpResponse reply = co_await RoundTrip(request);
    const Response response{.hasError = !reply.Answered() || reply.IsHttpError(),
                            .code = reply.Answered() ? reply.status : -1,
                            .data = reply.body};
    AddToLogResponse(request, response);
    co_return response;
}

// Not a coroutine itself: `headers` may refer to a temporary, so it is read in full before the
// task is handed back.
Task<Response> Request(HttpRequest request, std::string contentType, const NetworkManager::Headers& headers) {
    request.headers.Set("Content-Type", std::move(contentType));
    for (const HeaderElem& header : headers) request.headers.Set(header.key, header.val);
    return SendAndLog(std::move(request));
}

}  // namespace

Task<Response> NetworkManager::GET(std::string address, const Headers& headers) {
    return Request({.url = std::move(address)}, kJsonContentType, headers);
}

Task<Response> NetworkManager::POST(std::string address, std::string text, std::string contentType,
                                    const Headers& headers) {
    return Request({.method = "POST", .url = std::move(address), .body = std::move(text)},
                   std::move(contentType), headers);
}

Task<Response> NetworkManager::PUT(std::string address, std::string text, const Headers& headers) {
    return Request({.method = "PUT", .url = std::move(address), .body = std::move(text)}, kJsonContentType,
                   headers);
}

}  // namespace quendale
