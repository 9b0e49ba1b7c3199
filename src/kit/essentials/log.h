#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/label.h"
#include "kit/essentials/singleton.h"

namespace quendale {

// A log record as it is kept in memory.
struct LogEntry {
    std::string timestamp;
    std::string message;
};

// Stamps records with the time and writes them to the console, a label and a file, as its settings allow. The
// settings are those of the resource template "Log", or the defaults below when the host has added none.
class Log : public Singleton<Log> {
public:
    enum class LOG_PRIORITY { ALL, TEST, DEBUG, INFO, WARNING, ERROR, FATAL, NONE };
    enum class LOG_ORDER { NEW_TO_OLD, OLD_TO_NEW };
    using Texts = std::vector<std::string>;

    static constexpr TemplateAttribute kTemplate{.Name = "Log", .Persistent = true};

    // Separated by ";".
    std::string customTagsRaw;
    LOG_ORDER logOrder = LOG_ORDER::NEW_TO_OLD;
    bool useConsole = true;
    LOG_PRIORITY logPriorityConsole = LOG_PRIORITY::ALL;
    bool useUI = false;
    Ref<Label> textLogUI;
    bool useFile = false;
    bool usePersitentDataPath = true;
    std::string log_file = "log.txt";

    static void Info(const auto&... texts) { Record(LOG_PRIORITY::INFO, {std::string(texts)...}); }
    static void Warning(const auto&... texts) { Record(LOG_PRIORITY::WARNING, {std::string(texts)...}); }
    static void Error(const auto&... texts) { Record(LOG_PRIORITY::ERROR, {std::string(texts)...}); }
    static void Fatal(const auto&... texts) { Record(LOG_PRIORITY::FATAL, {std::string(texts)...}); }

    // Records of the debug priority.
    static void AddToLog(const Texts& texts);
    static void AddToLog(std::string_view className, std::string_view function, std::string_view message,
                         const std::exception* exception = nullptr,
                         const std::optional<Texts>& arguments = {});

    // To the console alone, without a stamp.
    static void Debug(const auto&... texts) {
        AddToDebug((std::string() + ... + (std::string(texts) + "\n")));
    }
    static void AddToDebug(std::string_view text);

    static bool ContainsTag(std::string_view tag);
    // Whether texts under this tag are wanted. Nothing is written.
    static bool Test(std::string_view tag, const auto&... /*texts*/) {
        return !tag.empty() && ContainsTag(tag);
    }

    static std::string PrepareMessageForServer(std::string_view text);

private:
    static Log* Find();
    static void Record(LOG_PRIORITY priority, const Texts& texts);
    static void Publish(LOG_PRIORITY priority, const std::string& record);

    void OnCreateInstance() override;
    void OnStart() override { _logOrder = logOrder; }
    void OnFixedStep() override;
    void WriteToFile(const std::string& record) const;

    std::vector<std::string> customTags;
    // Fixed from the start on, since a text cannot change its order halfway.
    LOG_ORDER _logOrder = LOG_ORDER::NEW_TO_OLD;
    std::string str_log;
    bool updateUI = false;
};

}  // namespace quendale
