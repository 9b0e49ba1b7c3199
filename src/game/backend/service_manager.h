#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/record.h"
#include "engine/scene/routine.h"
#include "game/backend/service_persistent_data.h"
#include "game/backend/service_replies.h"
#include "game/backend/service_request.h"
#include "kit/essentials/scene_singleton.h"
#include "kit/essentials/u_queue.h"

namespace quendale {

// What a reply calls for: nothing more, another send now that the token is renewed, or another send in hope.
enum class ErrorHandlingResult { ALLOK, FIXED, NOTOK };

// The client of the score backend. Requests with a token go out one at a time. Nothing is registered
// ahead of need: a 401 makes the client register the device, start a session and send the request again.
class ServiceManager : public SceneSingleton<ServiceManager> {
public:
    // The response codes of exchanges that brought no HTTP status.
    static constexpr int NETWORK_INVALID_CODE = -1;
    static constexpr int NETWORK_TIMEDOUT = -2;
    static constexpr int NETWORK_ERROR = -3;
    static constexpr int NETWORK_NULL = -4;

    static constexpr std::chrono::seconds TIMEOUT{60};
    static constexpr const char* HEADER_TOKEN = "X-AUTH-TOKEN";
    static constexpr const char* AUTH = "KA_X2 ";
    static constexpr const char* FileName = "ServiceData";

    // Ends with the completed request, or with nothing when a newer one for the same endpoint took its place
    // in the queue. When the product has no backend, it completes at once with `NETWORK_NULL`.
    Task<std::optional<IServiceRequest>> GetService(IServiceRequest request);

    // Each stores the token that it earns, and says whether it succeeded.
    Task<bool> RegisterDevice();
    Task<bool> StartSession();

    std::string DeviceToken() const { return serviceData.GetToken(TokenType::DEVICE); }
    std::string SessionToken() const { return serviceData.GetToken(TokenType::SESSION); }
    // From the latest registration of this run.
    const std::optional<InstallationKey>& GetInstallationKey() const { return installationKey; }
    static std::map<APIEndpoint, std::string> LinkList();

    // The Base64 of the HMAC-SHA1 written in hexadecimal.
    static std::string ComputeHmac(std::string_view input, std::string_view key);

    // From the status line in the header "STATUS". 0 when its second word is not a number.
    static int GetResponseCodeFromHeaders(const HttpHeaders& headers);
    static int GetResponseCode(std::string_view statusLine);

    // A plain record's field by its stored name, or the empty text.
    template <class Record>
    static Json GetInstanceField(const Record& record, const std::string& name) {
        return ParseJson(ToJsonText(record)).value(name, Json(""));
    }

protected:
    void Initialize() override;
    void OnFrame() override;

private:
    using SharedRequest = std::shared_ptr<IServiceRequest>;

    Routine ProcessRequest(SharedRequest request);
    Routine SendUntilAccepted(SharedRequest request);
    Task<ErrorHandlingResult> HandleReply(SharedRequest request);
    Routine UpdateHeaders(SharedRequest request);
    static Routine SendRequest(SharedRequest request);
    Routine StoreToken(TokenType type, std::string claim);

    ServicePersistentData serviceData;
    // Holds the secret key, and so is never stored.
    std::optional<InstallationKey> installationKey;
    UQueue<APIEndpoint, SharedRequest> requestList;
    RoutineHandle processing;
};

}  // namespace quendale
