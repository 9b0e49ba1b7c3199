#pragma once

#include <optional>
#include <string>

#include "platform/http.h"

namespace quendale {

enum class APIEndpoint { RegisterDevice, StartSession, SendScore };
enum class ServiceState { WAITING, COMPLETE, CANCELED };
// Stored by number.
enum class TokenType { NONE = 0, DEVICE = 1, SESSION = 2 };
enum class HttpMethod { GET, POST };

// A request to the score backend. The `ServiceManager` sends it and fills in the reply.
struct BaseServiceRequest {
    quendale::ServiceState ServiceState = ServiceState::WAITING;
    APIEndpoint ServiceType = APIEndpoint::RegisterDevice;
    quendale::TokenType TokenType = TokenType::NONE;
    quendale::HttpMethod HttpMethod = HttpMethod::POST;
    // An HTTP status, or one of the `ServiceManager`'s negative codes.
    int ResponseCode = 0;
    // How often an exchange that timed out is begun again.
    int MaximumTimeoutRetries = 0;
    std::string URL;
    // The body of the reply.
    std::string Body;
    // The body of the request.
    std::string RawData;
    std::optional<HttpHeaders> Headers;
    // Only of a reply without an error.
    std::optional<HttpHeaders> ResponseHeaders;

    bool IsOk() const { return ResponseCode == 200; }
};

using IServiceRequest = BaseServiceRequest;

// Asks for an `InstallationKey`.
struct SVRegisterDevice : BaseServiceRequest {
    SVRegisterDevice();
};

// Asks for a `SessionKey`.
struct SVStartSession : BaseServiceRequest {
    explicit SVStartSession(const std::string& locale);
};

struct SVPostScoreData {
    std::string board_id;
    int game_mode = 0;
    // In milliseconds.
    int time = 0;
    bool success = false;
    int stars = 0;
    int hint_letter = 0;
    int hint_bomb = 0;
    int hint_fan = 0;
    std::string language;
    int platform = 0;
};

// Reports a finished game, and is answered with `ServerStatisticsData`.
struct SVPostScore : BaseServiceRequest {
    explicit SVPostScore(const SVPostScoreData& score);
};

// The endpoint's address on the product's backend. Empty when it has none.
std::string LinkOf(APIEndpoint endpoint);

}  // namespace quendale
