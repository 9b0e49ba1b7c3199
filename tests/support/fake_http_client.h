#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http.h"

namespace quendale {

// A network that the test scripts. Each answer shows in the frame after its request.
class FakeHttpClient final : public HttpClient {
public:
    static HttpResponse Reply(int status, std::string body = {});

    std::unique_ptr<HttpExchange> Send(HttpRequest request) override;

    // Gives the answer to a request, or nothing for one that never ends.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> answer = [](const HttpRequest&) {
        return HttpResponse{.error = "There is no network"};
    };
    std::vector<HttpRequest> requests;
};

}  // namespace quendale
