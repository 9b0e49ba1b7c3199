#include "services/local/local_messaging.h"

#include <optional>
#include <string>
#include <system_error>

#include "engine/scene/world.h"
#include "platform/console.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/untrusted_json.h"

namespace quendale {
namespace {

namespace fs = std::filesystem;

constexpr double kLookInterval = 0.5;
constexpr std::size_t kTokenBytes = 16;

// Throws when the text is not a message.
PushMessage ParseMessage(const std::string& text) {
    const nlohmann::ordered_json document = ParseUntrustedJson(text);
    PushMessage message;
    message.from = document.value("from", "");
    message.link = document.value("link", "");
    if (document.contains("notification")) {
        const nlohmann::ordered_json& part = document["notification"];
        PushNotification& notification = message.notification.emplace();
        notification.title = part.value("title", "");
        notification.body = part.value("body", "");
        if (part.contains("android_channel_id"))
            notification.androidChannelId = part.value("android_channel_id", "");
    }
    if (document.contains("data")) {
        for (const auto& [key, value] : document["data"].get_ref<const nlohmann::ordered_json::object_t&>()) {
            message.data.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    return message;
}

std::set<fs::path> MessageFiles(const fs::path& inbox) {
    std::set<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(inbox, error), end; entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".json" && entry->is_regular_file(error))
            files.insert(entry->path());
    }
    return files;
}

}  // namespace

void LocalMessaging::Start() {
    if (std::exchange(started, true)) return;
    // The folder is made only to show where messages go; without it there are none.
    std::error_code ignored;
    MakeFolders(inbox, ignored);
    World::Current().Post(*this, [this] {
        OnTokenReceived.Raise(crypto::EncodeHex(crypto::RandomBytes(kTokenBytes)));
        Poll();
    });
}

void LocalMessaging::RequestPermission() {
    journal.Record("firebase", "request_permission");
}

void LocalMessaging::Poll() {
    World::Current().Post(*this, [this] { Poll(); });
    if (Time().real < nextLook) return;
    nextLook = Time().real + kLookInterval;
    for (const fs::path& file : MessageFiles(inbox)) {
        if (!stuck.contains(file)) Deliver(file);
    }
}

void LocalMessaging::Deliver(const fs::path& file) {
    std::optional<PushMessage> message;
    std::error_code error;
    try {
        message = ParseMessage(ReadFile(file).value_or(""));
        // Removed first: a message that stayed would pay its gift again at every start.
        fs::remove(file, error);
        if (error)
            console::Error("The push message {} cannot be removed: {}", file.string(), error.message());
    } catch (const std::exception& failure) {
        SetAsideDamaged(file, failure.what());
    }

    if (fs::exists(file, error)) {
        stuck.insert(file);
    } else if (message) {
        OnMessageReceived.Raise(*message);
    }
}

}  // namespace quendale
