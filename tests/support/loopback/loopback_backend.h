#pragma once

#include "support/loopback/loopback_server.h"

namespace quendale {

// The score backend, for `ProductSettings::backendUrl = backend.Url()`. It registers devices, starts their
// sessions and answers a score with comparison figures. It works the tokens out by itself, sharing no code
// with the game, and answers 401 to any other. `Answer` replaces an endpoint.
//
// Every board begins with three rivals' times: 30, 60 and 90 seconds. `pctl` is the place among all times in
// percent, so 25 for a first win under 30 seconds; `score`, `best` and `avg` are in milliseconds.
class LoopbackBackend : public LoopbackServer {
public:
    static constexpr const char* kRegisterPath = "/auth/registerdevice/";
    static constexpr const char* kSessionPath = "/auth/startsession/";
    static constexpr const char* kScorePath = "/game/ombrelle/log/score";
    // Every secret key that it hands out begins with this.
    static constexpr const char* kSecretPrefix = "loopback-secret-";

    explicit LoopbackBackend(Security security = Security::Plain);
};

}  // namespace quendale
