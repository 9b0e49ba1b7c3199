/*
 * Runs requests as background jobs. `Send` checks the request, sets libcurl up once and starts the
 * job, which reads "file:" addresses itself and gives the rest to a `Transfer` with libcurl
 * handles of its own. The reply sits in memory shared by job and exchange; the exchange shows it
 * after the job has finished, so the two do not touch it at once. A failed transfer or file read
 * arrives as text in the reply's `error`.
 */
#include "platform/curl_http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <system_error>
#include <utility>

#include "platform/outside_file.h"
#include "platform/text.h"

namespace quendale {
namespace {

constexpr int kLongestPollMilliseconds = 1000;

// Carries out one request on the calling thread.
class Transfer {
public:
    // Holds the request by reference, and libcurl keeps a bare pointer to its body, so the request
    // must outlive this object.
    explicit Transfer(const HttpRequest& request) : request(request) {
        if (!easy || !multi) throw std::runtime_error("libcurl cannot make a handle");
        SetConnectionOptions();
        SetMessageOptions();
        curl_multi_add_handle(multi.get(), easy.get());
    }

    // The easy handle has to leave the multi handle before the members clean up either.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HttpResponse Run(const std::stop_token& stop) {
        const CURLcode result = Perform(stop);
        // Asked first, because libcurl reports a refused reply as a mere write error.
        if (oversized) return {.error = "The reply is too large"};
        if (result != CURLE_OK) {
            return {.error = curl_easy_strerror(result), .timedOut = result == CURLE_OPERATION_TIMEDOUT};
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        return std::move(response);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void SetConnectionOptions() {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Covers the whole transfer, name look-up included; to libcurl zero means no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // libcurl may otherwise time name look-ups with SIGALRM, which does not suit a program
        // with several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up waits for a name look-up that is still running.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // A proxy would carry plain http off the machine.
        if (IsLoopbackAddress(request.url)) Set(CURLOPT_PROXY, "");
    }

    void SetMessageOptions() {
        if (request.method != "GET") {
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
            // The explicit size lets a body contain zero bytes; without it libcurl would stop at
            // the first.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.c_str());
        }
        for (const auto& [name, value] : request.headers) {
            // To libcurl, "Name:" means "leave this field out" and "Name;" an empty one.
            const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
            // Appending returns the head of the same list, so ownership is released first;
            // otherwise `reset` would free the list it is given.
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        }
        // libcurl does not copy the list. `headers` is declared before `easy` and so is freed
        // after it.
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::AddHeaderLine>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::AddBody>);
        Set(CURLOPT_WRITEDATA, this);
    }

    CURLcode Perform(const std::stop_token& stop) {
        // Runs on the thread that asks for the stop, from where libcurl allows this call. A
        // wake-up that comes just before the poll is not lost: the poll then returns at once.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        while (!stop.stop_requested()) {
            int count = 0;
            if (curl_multi_perform(multi.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
            if (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) return done->data.result;
            curl_multi_poll(multi.get(), nullptr, 0, kLongestPollMilliseconds, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    // Taking the method as a template argument gives libcurl the plain function pointer it needs,
    // with the object in `context`.
    template <void (Transfer::*add)(std::string_view)>
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
        Transfer& self = *static_cast<Transfer*>(context);
        // Header lines count too, and the check comes before the bytes are stored. With a limit of
        // 100, 60 bytes of header and 41 of body are refused; returning 0 makes libcurl break off.
        self.received += count;
        self.oversized = self.received > self.request.maxReplyBytes;
        if (self.oversized) return 0;
        (self.*add)({bytes, count});
        return count;
    }

    void AddHeaderLine(std::string_view line) {
        if (line.starts_with("HTTP/")) {
            // Interim replies and a proxy's own come first; the last one counts.
            response = {.statusLine = Trim(line)};
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Splits at the first colon, so "Date: 10:00:00" keeps its whole value. The blank line
            // that ends the headers has none and is passed over.
            response.headers.Set(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
    }

    void AddBody(std::string_view bytes) { response.body += bytes; }

    const HttpRequest& request;
    HttpResponse response;
    std::size_t received = 0;
    bool oversized = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

CurlText UrlPart(CURLU* url, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK) text = nullptr;
    return {text, curl_free};
}

struct FileAddress {
    // Nothing when the address is not one of a file on this machine.
    std::optional<std::filesystem::path> file;
};

// Nothing when the address is not a "file:" one.
std::optional<FileAddress> FileAddressOf(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const CurlText scheme = UrlPart(url.get(), CURLUPART_SCHEME);
    if (!scheme || ToLower(scheme.get()) != "file") return std::nullopt;
    const CurlText host = UrlPart(url.get(), CURLUPART_HOST);
    const CurlText path = UrlPart(url.get(), CURLUPART_PATH, CURLU_URLDECODE);
    // An empty `FileAddress`, not `nullopt`, so that the address ends as an error in `ReadFileAt`
    // and does not go on to libcurl.
    if ((host && !EqualsIgnoringCase(host.get(), "localhost")) || !path) return FileAddress{};
    return FileAddress{std::filesystem::path(path.get())};
}

// Read here rather than by libcurl, which waits for the writer of a FIFO for as long as it takes, even to
// open it, where no stop can reach it.
HttpResponse ReadFileAt(const FileAddress& address, std::size_t maxBytes) {
    if (!address.file) return {.error = "Not a file on this machine"};
    try {
        std::optional<std::string> body = ReadOutsideFile(*address.file, maxBytes, Links::Follow);
        if (!body) return {.error = "There is no such file"};
        return {.status = 200, .body = *std::move(body)};
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

class CurlExchange final : public HttpExchange {
public:
    CurlExchange(BackgroundWork& work, HttpRequest request)
        : job(work.Start([request = std::move(request), response = response](std::stop_token stop) {
              const std::optional<FileAddress> file = FileAddressOf(request.url);
              *response = file ? ReadFileAt(*file, request.maxReplyBytes) : Transfer(request).Run(stop);
          })) {}

    const HttpResponse* Response() const override { return job.Finished() ? response.get() : nullptr; }

private:
    // The first value stands when the transfer throws.
    std::shared_ptr<HttpResponse> response =
        std::make_shared<HttpResponse>(HttpResponse{.error = "The request could not be made"});
    // Must stay below `response`, because the job's function copies that pointer when the job is
    // started. The copy keeps the reply alive for as long as the function does.
    BackgroundWork::Job job;
};

}  // namespace

CurlHttpClient::CurlHttpClient(BackgroundWork& work) : work(work) {}

std::unique_ptr<HttpExchange> CurlHttpClient::Send(HttpRequest request) {
    CheckRequest(request);
    // A static runs this once, before the first job can make a handle.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlExchange>(work, std::move(request));
}

}  // namespace quendale
