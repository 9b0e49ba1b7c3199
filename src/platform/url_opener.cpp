#include "platform/url_opener.h"

#include <glib.h>

#include <array>

#include "platform/console.h"
#include "platform/printable.h"
#include "platform/text.h"

namespace quendale {

std::string MailLink(std::string_view address, std::string_view subject, std::string_view body) {
    return fmt::format("mailto:{}?subject={}&body={}", address, EscapeUrl(subject), EscapeUrl(body));
}

void DesktopUrlOpener::Open(const std::string& url) {
    // The launcher would take other texts for options, or for files to run.
    const std::string lower = ToLower(url);
    if (!lower.starts_with("https://") && !lower.starts_with("http://") && !lower.starts_with("mailto:")) {
        console::Error("Not a web or mail address: {}", ForLog(url));
        return;
    }

    // GLib starts the launcher as a grandchild, so there is nothing for us to reap.
    std::string address = url;
    std::array<char*, 3> arguments{launcher.data(), address.data(), nullptr};
    g_autoptr(GError) error = nullptr;
    if (!g_spawn_async(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                       &error)) {
        console::Error("Cannot open the address: {}", ForLog(error->message));
    }
}

}  // namespace quendale
