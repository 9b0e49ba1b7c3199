#pragma once

#include <filesystem>
#include <set>
#include <utility>

#include "engine/scene/ref.h"
#include "services/local/service_journal.h"
#include "services/messaging_service.h"

namespace quendale {

// Push from a folder. Each "*.json" in the inbox is delivered once, in the order of the names, and removed:
//
//     {"data": {"COINS": "50"}, "from": "", "link": "",
//      "notification": {"title": "", "body": "", "android_channel_id": ""}}
//
// Every member may be left out. What is not a regular file of at most 64 KB is set aside unread, like a file
// that does not parse: a link, say, or a FIFO.
class LocalMessaging final : public MessagingService, private Tracked {
public:
    LocalMessaging(ServiceJournal& journal, std::filesystem::path inbox)
        : journal(journal), inbox(std::move(inbox)) {}

    void Start() override;
    void RequestPermission() override;

private:
    void Poll();
    void Deliver(const std::filesystem::path& file);

    ServiceJournal& journal;
    std::filesystem::path inbox;
    bool started = false;
    double nextLook = 0;
    // Files that could be neither removed nor set aside, and must not be tried twice a second.
    std::set<std::filesystem::path> stuck;
};

}  // namespace quendale
