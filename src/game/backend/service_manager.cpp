#include "game/backend/service_manager.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "kit/essentials/app_info.h"
#include "platform/console.h"
#include "platform/crypto.h"
#include "platform/enum_name.h"
#include "platform/key_storage.h"
#include "platform/text.h"

namespace quendale {
namespace {

constexpr int kUnauthorized = 401;
// The backend's answer to a device whose session is still good.
constexpr int kSessionStands = 453;
constexpr int kMaxSends = 5;
constexpr double kSecondsBeforeResend = 5;
constexpr std::size_t kMaxReplyBytes = std::size_t{64} * 1024;
constexpr const char* kStatusHeader = "STATUS";

Until KeyIsPrepared() {
    return Until([] { return Service<KeyStorage>().Prepare(); });
}

// Null when the exchange cannot be begun.
std::unique_ptr<HttpExchange> CreateWWW(const IServiceRequest& request) {
    const bool posts = request.HttpMethod == HttpMethod::POST && !request.RawData.empty();
    try {
        return Service<HttpClient>().Send({.method = posts ? "POST" : "GET",
                                           .url = request.URL,
                                           .headers = request.Headers.value_or(HttpHeaders()),
                                           .body = posts ? request.RawData : "",
                                           .timeout = {},
                                           .maxReplyBytes = kMaxReplyBytes});
    } catch (const std::invalid_argument&) {
        console::Error("[ServiceManager] Failed to create WWW ({}) + null headers: {}", request.URL,
                       request.Headers ? "False" : "True");
        return nullptr;
    }
}

void TakeReply(IServiceRequest& request, const HttpResponse& response) {
    request.Body = response.body;
    if (!response.Answered()) {
        request.ResponseCode =
            ParseInt(Split(response.error, ' ').front()).value_or(ServiceManager::NETWORK_ERROR);
        return;
    }
    HttpHeaders headers = response.headers;
    headers.Set(kStatusHeader, response.statusLine);
    request.ResponseCode = ServiceManager::GetResponseCodeFromHeaders(headers);
    if (!response.IsHttpError()) request.ResponseHeaders = std::move(headers);
}

// The body is left out of the log, since it may hold a secret.
template <class Reply>
std::optional<Reply> ReplyOf(const IServiceRequest& request) {
    if (!request.IsOk()) return std::nullopt;
    std::optional<Reply> reply = Reply::CreateFromJSON(request.Body);
    if (!reply)
        console::Error("[ServiceManager] Service: {} Unreadable reply", EnumName(request.ServiceType));
    return reply;
}

}  // namespace

Task<std::optional<IServiceRequest>> ServiceManager::GetService(IServiceRequest request) {
    const auto shared = std::make_shared<IServiceRequest>(std::move(request));
    if (shared->URL.empty()) {
        shared->ResponseCode = NETWORK_NULL;
    } else if (shared->TokenType == TokenType::NONE) {
        co_await SendRequest(shared);
    } else {
        if (const SharedRequest older = requestList[shared->ServiceType])
            older->ServiceState = ServiceState::CANCELED;
        requestList.Enqueue(shared->ServiceType, shared);
        while (shared->ServiceState == ServiceState::WAITING) co_await NextFrame();
        if (shared->ServiceState == ServiceState::CANCELED) co_return std::nullopt;
    }
    shared->ServiceState = ServiceState::COMPLETE;
    co_return *shared;
}

Task<bool> ServiceManager::RegisterDevice() {
    const SharedRequest request = std::make_shared<SVRegisterDevice>();
    co_await UpdateHeaders(request);
    co_await SendRequest(request);

    const auto key = ReplyOf<InstallationKey>(*request);
    if (!key) co_return false;
    installationKey = key;
    co_await StoreToken(TokenType::DEVICE, "iid=" + key->InstallationID);
    co_return true;
}

Task<bool> ServiceManager::StartSession() {
    if (!installationKey) co_return false;
    const SharedRequest request = std::make_shared<SVStartSession>(AppInfo::Locale());
    co_await UpdateHeaders(request);
    co_await SendRequest(request);

    const auto key = ReplyOf<SessionKey>(*request);
    if (!key) co_return request->ResponseCode == kSessionStands;
    co_await StoreToken(TokenType::SESSION,
                        "iid=" + installationKey->InstallationID + ";sid=" + key->SessionID);
    co_return true;
}

std::map<APIEndpoint, std::string> ServiceManager::LinkList() {
    std::map<APIEndpoint, std::string> links;
    for (const auto endpoint :
         {APIEndpoint::RegisterDevice, APIEndpoint::StartSession, APIEndpoint::SendScore})
        links.emplace(endpoint, LinkOf(endpoint));
    return links;
}

std::string ServiceManager::ComputeHmac(std::string_view input, std::string_view key) {
    return crypto::EncodeBase64(crypto::EncodeHex(crypto::HmacSha1(key, input)));
}

int ServiceManager::GetResponseCodeFromHeaders(const HttpHeaders& headers) {
    return GetResponseCode(headers.Find(kStatusHeader).value_or(""));
}

int ServiceManager::GetResponseCode(std::string_view statusLine) {
    const std::vector<std::string> words = Split(statusLine, ' ');
    return words.size() < 2 ? NETWORK_INVALID_CODE : ParseInt(words[1]).value_or(0);
}

void ServiceManager::Initialize() {
    serviceData = ServicePersistentData::Load(FileName);
}

void ServiceManager::OnFrame() {
    if (requestList.Count() > 0 && !processing.Running()) {
        processing = StartRoutine(ProcessRequest(requestList.Dequeue()));
    }
}

Routine ServiceManager::ProcessRequest(SharedRequest request) {
    try {
        co_await SendUntilAccepted(request);
    } catch (...) {
        console::Exception("[ServiceManager]", std::current_exception());
        request->ResponseCode = NETWORK_ERROR;
    }
    request->ServiceState = ServiceState::COMPLETE;
}

Routine ServiceManager::SendUntilAccepted(SharedRequest request) {
    for (int send = 0; send < kMaxSends; ++send) {
        co_await UpdateHeaders(request);
        co_await SendRequest(request);
        const ErrorHandlingResult verdict = co_await HandleReply(request);
        if (verdict == ErrorHandlingResult::ALLOK) co_return;
        co_await Seconds(kSecondsBeforeResend);
    }
}

Task<ErrorHandlingResult> ServiceManager::HandleReply(SharedRequest request) {
    if (request->IsOk()) co_return ErrorHandlingResult::ALLOK;
    console::Error("[ServiceManager] Service: {} Invalid Code: {} URL: {}", EnumName(request->ServiceType),
                   request->ResponseCode, request->URL);
    if (request->ResponseCode != kUnauthorized) co_return ErrorHandlingResult::ALLOK;

    const bool registered = co_await RegisterDevice();
    if (registered && request->TokenType == TokenType::DEVICE) co_return ErrorHandlingResult::FIXED;
    if (registered) co_await StartSession();
    co_return ErrorHandlingResult::NOTOK;
}

Routine ServiceManager::UpdateHeaders(SharedRequest request) {
    if (!request->Headers) request->Headers.emplace().Set("Content-Type", kJsonContentType);
    if (request->TokenType == TokenType::NONE) co_return;
    if (serviceData.IsSealed(request->TokenType)) co_await KeyIsPrepared();
    request->Headers->Set(HEADER_TOKEN, serviceData.GetToken(request->TokenType));
}

Routine ServiceManager::SendRequest(SharedRequest request) {
    request->Body.clear();
    for (int attempt = 0; attempt <= request->MaximumTimeoutRetries; ++attempt) {
        const std::unique_ptr<HttpExchange> exchange = CreateWWW(*request);
        if (!exchange) {
            request->ResponseCode = NETWORK_NULL;
            co_return;
        }
        const UtcTime start = UtcNow();
        while (!exchange->Response() && UtcNow() - start <= TIMEOUT) co_await NextFrame();
        if (const HttpResponse* response = exchange->Response()) {
            TakeReply(*request, *response);
            co_return;
        }
    }
    request->ResponseCode = NETWORK_TIMEDOUT;
}

Routine ServiceManager::StoreToken(TokenType type, std::string claim) {
    std::string token = AUTH + ComputeHmac(claim, installationKey.value().SecretKey);
    co_await KeyIsPrepared();
    serviceData.SetToken(type, std::move(token));
}

}  // namespace quendale
