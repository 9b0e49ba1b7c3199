/*
 * Decides which addresses a request may go to and keeps header fields free of line breaks.
 * `CheckRequest` combines both rules and throws on the first breach. The address rules compare the
 * scheme and host that libcurl's own URL parser finds, in lower case, rather than searching the
 * text.
 */
#include "platform/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

#include "platform/text.h"

namespace quendale {
namespace {

// Read by the parser that will make the request, so that the two cannot disagree about the host.
std::string PartOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
        // An address that does not parse, or lacks the part, yields an empty string, which matches
        // no permitted scheme or host.
        return {};
    }
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return ToLower(text);
}

bool BreaksLine(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

void HttpHeaders::Set(std::string name, std::string value) {
    // A replaced field moves to the end: setting A, B and then "a" leaves B, a.
    std::erase_if(fields, [&](const Field& field) { return EqualsIgnoringCase(field.first, name); });
    fields.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(
        fields, [&](const Field& field) { return EqualsIgnoringCase(field.first, name); });
    if (found == fields.end()) return std::nullopt;
    return found->second;
}

bool IsAllowedAddress(const std::string& url, FileUrls fileUrls) {
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopbackAddress(url)) ||
           (scheme == "file" && fileUrls == FileUrls::Allowed);
}

bool IsLoopbackAddress(const std::string& url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

void CheckRequest(const HttpRequest& request) {
    if (!IsAllowedAddress(request.url, request.fileUrls)) {
        throw std::invalid_argument("the address must be https, or http to loopback");
    }
    for (const auto& [name, value] : request.headers) {
        // A line break would end the field early and let the rest of the value pass as another
        // header.
        if (BreaksLine(name) || BreaksLine(value)) throw std::invalid_argument("a header holds a line break");
    }
}

}  // namespace quendale
