#include "support/loopback/loopback_backend.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

namespace quendale {
namespace {

using nlohmann::json;

constexpr int kUnauthorized = 401;

// Signs the claim with HMAC-SHA1, writes the 20 bytes as 40 hex digits and encodes those digits,
// not the raw bytes, in Base64. A client must follow the same steps to the letter, or the lookup
// fails.
std::string TokenFor(const std::string& claim, const std::string& secret) {
    const auto bytes = [](const std::string& text) {
        return reinterpret_cast<const unsigned char*>(text.data());
    };
    std::array<unsigned char, 20> digest{};
    HMAC(EVP_sha1(), secret.data(), static_cast<int>(secret.size()), bytes(claim), claim.size(),
         digest.data(), nullptr);
    const std::string hex = fmt::format("{:02x}", fmt::join(digest, ""));
    // 40 characters make 14 groups of four, so 56, and EVP_EncodeBlock adds a closing zero, which
    // the line below leaves out.
    std::array<unsigned char, 57> base64{};
    EVP_EncodeBlock(base64.data(), bytes(hex), static_cast<int>(hex.size()));
    return "KA_X2 " + std::string(base64.begin(), base64.end() - 1);
}

// A missing header gives an empty token, which matches nothing, as the issued ones start with a
// prefix.
std::string TokenOf(const LoopbackRequest& request) {
    return request.headers.Find("X-AUTH-TOKEN").value_or("");
}

// Devices and sessions draw on one serial, so a first device numbered 1 is followed by session-2.
// Nothing is ever removed: older sessions remain valid beside new ones.
class Accounts {
public:
    LoopbackReply Register(const LoopbackRequest&) {
        const Device device{.id = fmt::format("installation-{}", ++serial),
                            .secret = fmt::format("{}{}", LoopbackBackend::kSecretPrefix, serial)};
        devicesByToken[TokenFor("iid=" + device.id, device.secret)] = device;
        return {.body = json{{"InstallationID", device.id}, {"SecretKey", device.secret}}.dump()};
    }

    LoopbackReply StartSession(const LoopbackRequest& request) {
        const auto found = devicesByToken.find(TokenOf(request));
        if (found == devicesByToken.end()) return {.status = kUnauthorized};
        const Device& device = found->second;
        const std::string session = fmt::format("session-{}", ++serial);
        sessionTokens.insert(TokenFor("iid=" + device.id + ";sid=" + session, device.secret));
        return {.body = json{{"SessionID", session}}.dump()};
    }

    LoopbackReply PostScore(const LoopbackRequest& request) {
        if (!sessionTokens.contains(TokenOf(request))) return {.status = kUnauthorized};
        const json score = json::parse(request.body);
        const double time = score.at("time");

        std::vector<double>& times = timesByBoard[score.at("board_id")];
        // A new board starts with three times to compare with. A first post of 45'000 then has one
        // faster time, so place 2 of 4, a pctl of 50 and an average of 56'250.
        if (times.empty()) times = {30'000, 60'000, 90'000};
        times.push_back(time);
        // Only strictly faster times count, so equal ones share a place and the time just added
        // does not count against itself.
        const auto place = 1 + std::ranges::count_if(times, [&](double other) { return other < time; });

        const json stats{{"score", time},
                         {"pctl", 100 * place / std::ssize(times)},
                         {"best", std::ranges::min(times)},
                         {"avg", std::reduce(times.begin(), times.end()) / static_cast<double>(times.size())},
                         {"n_scores", times.size()}};
        return {.body = json{{"success", true}, {"stats", stats}}.dump()};
    }

private:
    struct Device {
        std::string id;
        std::string secret;
    };

    int serial = 0;
    std::map<std::string, Device> devicesByToken;
    std::set<std::string> sessionTokens;
    std::map<std::string, std::vector<double>> timesByBoard;
};

}  // namespace

LoopbackBackend::LoopbackBackend(Security security) : LoopbackServer(security) {
    // The three handlers share this one object, so a token issued by one is known to the next, and
    // it lives as long as any of them.
    const auto accounts = std::make_shared<Accounts>();
    Handle(kRegisterPath, std::bind_front(&Accounts::Register, accounts));
    Handle(kSessionPath, std::bind_front(&Accounts::StartSession, accounts));
    Handle(kScorePath, std::bind_front(&Accounts::PostScore, accounts));
}

}  // namespace quendale
