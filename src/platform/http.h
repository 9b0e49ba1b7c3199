#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quendale {

inline constexpr const char* kJsonContentType = "application/json";

// Header fields in the order they were set. Names compare without regard to case.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    // Replaces a field of the same name.
    void Set(std::string name, std::string value);
    std::optional<std::string> Find(std::string_view name) const;

    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

private:
    std::vector<Field> fields;
};

enum class FileUrls { Refused, Allowed };

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    // In real time, for the whole exchange. Zero leaves the limit to the caller.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    // A longer reply fails the exchange.
    std::size_t maxReplyBytes = std::size_t{1024} * 1024;
    // A file that can be read answers with status 200.
    FileUrls fileUrls = FileUrls::Refused;
};

// A whole reply, of whatever status, or else the reason why there is none and nothing more.
struct HttpResponse {
    int status = 0;
    // Such as "HTTP/1.1 200 OK".
    std::string statusLine;
    HttpHeaders headers;
    std::string body;
    std::string error;
    bool timedOut = false;

    bool Answered() const { return error.empty(); }
    bool Succeeded() const { return Answered() && status >= 200 && status < 300; }
    bool IsHttpError() const { return status >= 400; }
};

// One request on its way. Dropping it cancels the request and does not wait.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;

    // Null until the exchange has ended, which is never in the frame that began it.
    virtual const HttpResponse* Response() const = 0;
};

// Sends requests without holding up the frame. Redirects are answers like any other and are not followed.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Throws `std::invalid_argument` for an address that is not allowed, or a header with a line break.
    [[nodiscard]] virtual std::unique_ptr<HttpExchange> Send(HttpRequest request) = 0;
};

// Whether the address is https, http to this machine, or a file where those are allowed.
bool IsAllowedAddress(const std::string& url, FileUrls fileUrls = FileUrls::Refused);
bool IsLoopbackAddress(const std::string& url);

// Throws what `HttpClient::Send` throws.
void CheckRequest(const HttpRequest& request);

}  // namespace quendale
