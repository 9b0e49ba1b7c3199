#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/record.h"
#include "kit/essentials/routine_result.h"
#include "kit/essentials/scene_singleton.h"
#include "platform/http.h"

namespace quendale {

struct Response {
    // No reply, or one with an error status.
    bool hasError = false;
    // The HTTP status; -1 without a reply.
    std::int64_t code = -1;
    std::string data;
};

struct HeaderElem {
    std::string key;
    std::string val;
};

struct RequestArgs {
    bool success = false;
    int code = 0;
    std::string message;
};

using RequestRoutine = RoutineWithData<Response>;

// JSON requests as routines. Every outcome but a 2xx goes into the log file. Of two headers with one name,
// the later counts.
class NetworkManager : public SceneSingleton<NetworkManager> {
public:
    using Headers = std::vector<HeaderElem>;

    static Task<Response> GET(std::string address, const Headers& headers = {});
    static Task<Response> POST(std::string address, std::string text, std::string contentType,
                               const Headers& headers = {});
    static Task<Response> PUT(std::string address, std::string text, const Headers& headers = {});

    // These two send a plain record. An absent one is no body at all.
    template <class Record>
    static Task<Response> POST(std::string address, const std::optional<Record>& data,
                               const Headers& headers = {}) {
        return POST(std::move(address), data ? ToJsonText(*data) : "", kJsonContentType, headers);
    }
    template <class Record>
    static Task<Response> PUT(std::string address, const std::optional<Record>& data,
                              const Headers& headers = {}) {
        return PUT(std::move(address), data ? ToJsonText(*data) : "", headers);
    }

    void RunEvent(const std::function<void(NetworkManager&, const RequestArgs&)>& handler,
                  const RequestArgs& args) {
        if (handler) handler(*this, args);
    }
};

}  // namespace quendale
