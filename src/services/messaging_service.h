#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/event.h"

namespace quendale {

// In the order of the message.
using PushData = std::vector<std::pair<std::string, std::string>>;

struct PushNotification {
    std::string title;
    std::string body;
    std::optional<std::string> androidChannelId;
};

// A text that the message does not have is empty.
struct PushMessage {
    std::optional<PushNotification> notification;
    std::string from;
    std::string link;
    PushData data;
};

// Push messages. They wait with the service until it is started.
class MessagingService {
public:
    virtual ~MessagingService() = default;

    // Subscribe to the events first. A second call does nothing.
    virtual void Start() = 0;
    virtual void RequestPermission() = 0;

    Event<const PushMessage&> OnMessageReceived;
    Event<const std::string&> OnTokenReceived;
};

}  // namespace quendale
