#include "services/local/local_messaging.h"

#include <optional>
#include <string>
#include <system_error>

#include "engine/scene/world.h"
#include "platform/console.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/outside_file.h"
#include "platform/printable.h"
#include "platform/untrusted_json.h"

namespace quendale {
namespace {

namespace fs = std::filesystem;

constexpr double kLookInterval = 0.5;
constexpr std::size_t kTokenBytes = 16;
constexpr std::size_t kMaxMessageBytes = std::size_t{64} * 1024;

// Throws when the text is not a message. What it throws does not quote the text.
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
        // Whatever it is: what is not a message is set aside when it is delivered.
        if (entry->path().extension() == ".json") files.insert(entry->path());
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
        const std::optional<std::string> text = ReadOutsideFile(file, kMaxMessageBytes, Links::Refuse);
        if (!text) return;
        message = ParseMessage(*text);
        // Removed first: a message that stayed would pay its gift again at every start.
        fs::remove(file, error);
        if (error)
            console::Error("The push message {} cannot be removed: {}", ForLog(file.string()),
                           error.message());
    } catch (const std::exception& failure) {
        SetAsideDamaged(file, failure.what());
    }

    // A link that stayed is stuck too, wherever it points.
    if (fs::exists(fs::symlink_status(file, error))) {
        stuck.insert(file);
    } else if (message) {
        OnMessageReceived.Raise(*message);
    }
}

}  // namespace quendale
