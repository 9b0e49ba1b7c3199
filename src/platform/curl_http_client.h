#pragma once

#include <memory>

#include "platform/background_work.h"
#include "platform/http.h"

namespace quendale {

// HTTP over libcurl, each exchange a piece of background work. Certificates are checked against the
// system's authorities.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(BackgroundWork& work);

    std::unique_ptr<HttpExchange> Send(HttpRequest request) override;

private:
    BackgroundWork& work;
};

}  // namespace quendale
