#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/world.h"
#include "platform/url_opener.h"
#include "services/share_sheet.h"

namespace quendale {

struct LocalServicesSetup {
    // Without one, addresses are only written into the journal.
    std::shared_ptr<UrlOpener> urlOpener;
    // Tells the player that a share's text is on the clipboard, and where its file is.
    std::function<void(const ShareContent&)> shareNotice;
};

// The sub-folder of the data folder where pushes arrive. Its files come from outside and are read on its
// own terms.
inline constexpr std::string_view kInboxFolder = "inbox";

// Provides a local stand-in for every outside service, the `UrlOpener` and the `ServiceJournal`. They rely
// on the host's `ProductSettings`, `HttpClient` and `Clipboard`.
void InstallLocalServices(World& world, LocalServicesSetup setup = {});

}  // namespace quendale
