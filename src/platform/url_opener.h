#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace quendale {

// Subject and body are escaped, so that nothing in them can add a field to the link.
std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);

// Hands a web or mail address to the program that the player has for it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // Does not wait for that program. A failure is logged.
    virtual void Open(const std::string& url) = 0;
};

// Opens http, https and mailto addresses through the desktop's launcher, never through a shell.
class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string launcher = "xdg-open") : launcher(std::move(launcher)) {}

    void Open(const std::string& url) override;

private:
    std::string launcher;
};

}  // namespace quendale
