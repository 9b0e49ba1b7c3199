#pragma once

#include <filesystem>
#include <string>

namespace quendale {

struct ShareContent {
    std::string text;
    std::string title;
    std::string subject;
    // Empty when nothing is attached.
    std::filesystem::path file;
};

// The device's way of passing something on to other people.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const ShareContent& content) = 0;
};

}  // namespace quendale
