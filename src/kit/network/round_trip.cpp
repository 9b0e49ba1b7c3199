/*
 * Hands a request to the world's HTTP client and looks once a frame until the exchange has a
 * response to return.
 */
#include "kit/network/round_trip.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/scene/world.h"

namespace quendale {

Task<HttpResponse> RoundTrip(HttpRequest request) {
    std::unique_ptr<HttpExchange> exchange;
    try {
        // Only `invalid_argument` is turned into a response; other exceptions are not caught here.
        exchange = Service<HttpClient>().Send(std::move(request));
    } catch (const std::invalid_argument& refusal) {
        co_return HttpResponse{.error = refusal.what()};
    }
    while (!exchange->Response()) co_await NextFrame();
    co_return *exchange->Response();
}

}  // namespace quendale
