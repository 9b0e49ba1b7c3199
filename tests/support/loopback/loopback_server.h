#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/http.h"

namespace httplib {
class Server;
}

namespace quendale {

struct LoopbackRequest {
    std::string method;
    std::string path;
    HttpHeaders headers;
    std::string body;
};

struct LoopbackReply {
    enum class Fault { None, NeverAnswer, DropMidway };

    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    Fault fault = Fault::None;
};

// A real HTTP server on a free port of this machine. It remembers its requests and answers 404 to paths
// that it was not told of.
class LoopbackServer {
public:
    enum class Security { Plain, UntrustedCertificate };
    // Handlers run on the server's threads, one at a time.
    using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path = {}) const { return origin + path; }

    void Handle(const std::string& path, Handler handler);
    // Gives this reply from now on.
    void Answer(const std::string& path, LoopbackReply reply);

    // Of one path, or of all.
    std::vector<LoopbackRequest> Requests(const std::string& path = {}) const;
    // Blocks until the first request has come, and throws when none comes in time.
    void AwaitRequest() const;

private:
    LoopbackReply Dispatch(const LoopbackRequest& request);

    std::unique_ptr<httplib::Server> server;
    std::string origin;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::string, Handler> handlers;
    std::vector<LoopbackRequest> requests;
    bool closing = false;

    std::jthread listener;
};

// An address on this machine at which nobody listens.
inline constexpr const char* kClosedPortUrl = "http://127.0.0.1:0";

}  // namespace quendale
