/*
 * Serves configuration values from two layers, the activated document over the defaults. A fetch
 * is polled from frame to frame until it is answered or its time is up, and an accepted reply
 * waits in `fetched`, where Find does not see it. Activate moves it into the upper layer and
 * writes its text to disk, from where SetDefaults loads it at a later start.
 */
#include "services/local/local_remote_config.h"

#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/scene/world.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/printable.h"
#include "platform/product_settings.h"
#include "platform/untrusted_json.h"

namespace quendale {
namespace {

RemoteValue ToRemoteValue(const nlohmann::ordered_json& value) {
    static constexpr std::uint64_t kLargestLong = std::numeric_limits<std::int64_t>::max();
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number()) return value.dump();
    // An unsigned number beyond the signed 64-bit range would not fit the integer type, so it
    // becomes a double: 9223372036854775807 stays an integer, 9223372036854775808 does not.
    const bool tooLarge = value.is_number_unsigned() && value.get<std::uint64_t>() > kLargestLong;
    if (value.is_number_float() || tooLarge) return value.get<double>();
    return value.get<std::int64_t>();
}

// Throws when the text is not a JSON object.
RemoteValues ParseValues(const std::string& text) {
    const nlohmann::ordered_json document = ParseUntrustedJson(text);
    if (!document.is_object()) throw std::runtime_error("not a JSON object");
    RemoteValues values;
    for (const auto& [key, value] : document.items()) {
        // A null member is left out, so that the default for its key shows through.
        if (!value.is_null()) values[key] = ToRemoteValue(value);
    }
    return values;
}

}  // namespace

void LocalRemoteConfig::SetDefaults(RemoteValues values, const Tracked& owner, std::function<void()> done) {
    // The defaults and the kept document arrive in one step, tied to this object, so they load
    // even if the owner has gone.
    World::Current().Post(*this, [this, values = std::move(values)] {
        defaults = values;
        LoadKept();
    });
    World::Current().Post(owner, std::move(done));
}

void LocalRemoteConfig::Fetch(const Tracked& owner, std::function<void(bool)> done) {
    // With no address configured, the fetch has neither exchange nor refusal, and ends in
    // done(false) without a line on the console.
    PendingFetch fetch{
        .deadline = Time().real + kFetchTimeoutSeconds, .owner = owner, .done = std::move(done)};
    // An address that cannot be asked is a failed fetch like any other, so that `done` still comes.
    if (const std::string& url = Service<ProductSettings>().remoteConfigUrl; !url.empty()) {
        try {
            fetch.exchange = Service<HttpClient>().Send({.url = url,
                                                         .timeout = {},
                                                         .maxReplyBytes = kMaxDocumentBytes,
                                                         .fileUrls = FileUrls::Allowed});
        } catch (const std::invalid_argument& error) {
            fetch.refusal = error.what();
        }
    }
    CheckNextFrame(std::move(fetch));
}

void LocalRemoteConfig::Activate() {
    // Taking the document out makes a second Activate without a new fetch do nothing.
    const std::optional<Document> document = std::exchange(fetched, std::nullopt);
    if (!document) return;
    // The values take effect before the file is written, so a failed write costs the kept copy and
    // not the running game's values.
    activated = document->values;
    try {
        WriteFileAtomically(keptFile, document->text);
    } catch (const std::system_error& error) {
        console::Error("The remote configuration cannot be kept: {}", error.what());
    }
}

const RemoteValue* LocalRemoteConfig::Find(const std::string& key) const {
    // The order decides: with a default of 10 and an activated 50 for the same key, the result is
    // 50. The pointer leads into the layer itself, so do not keep it across Activate or
    // SetDefaults, which replace the layers.
    for (const RemoteValues* layer : {&activated, &defaults}) {
        if (const auto found = layer->find(key); found != layer->end()) return &found->second;
    }
    return nullptr;
}

void LocalRemoteConfig::LoadKept() {
    try {
        // With no file, `activated` stays as it is. Parsing ends before the assignment, so a
        // damaged file does not change it either.
        if (const std::optional<std::string> text = ReadFile(keptFile)) activated = ParseValues(*text);
    } catch (const std::exception& error) {
        SetAsideDamaged(keptFile, error.what());
    }
}

void LocalRemoteConfig::CheckNextFrame(PendingFetch fetch) {
    // Tied to this object and not to the owner, so a reply is still accepted when the asker has
    // gone; the owner is tested just before `done`.
    World::Current().Post(*this, [this, fetch = std::move(fetch)] {
        bool succeeded = false;
        if (fetch.exchange) {
            const HttpResponse* response = fetch.exchange->Response();
            // An answer that is there in the frame of the deadline still counts, as the time
            // matters only without one.
            if (!response && Time().real < fetch.deadline) return CheckNextFrame(fetch);
            succeeded = Accept(response ? *response : HttpResponse{.error = "No answer in time"});
        } else if (!fetch.refusal.empty()) {
            // Called to log the refusal like other failures; `succeeded` stays false.
            Accept(HttpResponse{.error = fetch.refusal});
        }
        if (fetch.owner) fetch.done(succeeded);
    });
}

bool LocalRemoteConfig::Accept(const HttpResponse& response) {
    try {
        if (!response.Answered()) throw std::runtime_error(response.error);
        if (!response.Succeeded()) throw std::runtime_error(fmt::format("status {}", response.status));
        RemoteValues values = ParseValues(response.body);
        // Reached only once the whole reply has parsed, so a failed fetch leaves an earlier
        // document waiting for Activate.
        fetched = Document{response.body, std::move(values)};
        return true;
    } catch (const std::exception& error) {
        console::Error("The remote configuration was not fetched: {}", ForLog(error.what()));
        return false;
    }
}

}  // namespace quendale
