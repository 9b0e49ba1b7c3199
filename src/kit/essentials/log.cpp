/*
 * Turns texts into stamped records and sends them through `Publish`, which finds the world's log
 * and applies its settings to the console, the label and the file in turn. The label is not
 * written at once: `Publish` extends the text in memory and raises a flag, and the next fixed step
 * shows it. `AddToDebug` bypasses all of this and goes straight to the console.
 */
#include "kit/essentials/log.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "kit/essentials/time_utils.h"
#include "platform/files.h"
#include "platform/text.h"

namespace quendale {
namespace {

std::string Stamp() {
    return fmt::format("[{:%m/%d/%Y %H:%M:%S}]", fmt::gmtime(EpochConverter::FromDateTime(UtcNow())));
}

// The lead goes before the first text too: "a" and "b" with the lead "-" give "-a-b".
std::string EachAfter(std::string_view lead, const Log::Texts& texts) {
    std::string joined;
    for (const std::string& text : texts) joined.append(lead).append(text);
    return joined;
}

console::Level LevelOf(Log::LOG_PRIORITY priority) {
    // Relies on the declared order of the priorities: ALL, TEST and DEBUG sort below INFO and
    // share its level, while ERROR and whatever follows it become errors.
    if (priority <= Log::LOG_PRIORITY::INFO) return console::Level::Info;
    return priority == Log::LOG_PRIORITY::WARNING ? console::Level::Warning : console::Level::Error;
}

}  // namespace

void Log::AddToLog(const Texts& texts) {
    // Several texts share one tabbed line below the stamp, unlike in `Record`, which gives each
    // text a line of its own.
    Publish(LOG_PRIORITY::DEBUG,
            Stamp() + (texts.size() == 1 ? " " + texts[0] : "\n" + EachAfter("\t", texts)));
}

void Log::AddToLog(std::string_view className, std::string_view function, std::string_view message,
                   const std::exception* exception, const std::optional<Texts>& arguments) {
    std::string record = fmt::format("{}\n\t{}\t{}\t{}", Stamp(), className, function, message);
    if (exception) record += fmt::format("\t{}", exception->what());
    if (arguments) record += "\tArgs:" + EachAfter("\t\t- ", *arguments);
    Publish(LOG_PRIORITY::DEBUG, record + "\n");
}

void Log::AddToDebug(std::string_view text) {
    console::Write(console::Level::Info, text);
}

bool Log::ContainsTag(std::string_view tag) {
    const Log* log = Find();
    // Without a log no tag is found, so `Test` answers false.
    return log && std::ranges::any_of(log->customTags,
                                      [tag](const auto& each) { return EqualsIgnoringCase(each, tag); });
}

std::string Log::PrepareMessageForServer(std::string_view text) {
    return ReplaceAll(text, "\n\t", "&&&");
}

// Null only in a quitting world that never had a log.
Log* Log::Find() {
    // The template must be registered before `Instance()` is called below. One that the host has
    // already added is left alone, so its settings win over the defaults.
    if (!Instantiated()) {
        if (World::Current().IsQuitting()) return nullptr;
        Resources& resources = World::Current().GetResources();
        if (!resources.FindTemplate(kTemplate.Name)) {
            resources.AddTemplate(
                {std::string(kTemplate.Name), [](SceneObject& object) { object.Add<Log>(); }});
        }
    }
    return &Instance();
}

void Log::Record(LOG_PRIORITY priority, const Texts& texts) {
    Publish(priority, Stamp() + EachAfter(texts.size() == 1 ? " " : "\n\t", texts));
}

void Log::Publish(LOG_PRIORITY priority, const std::string& record) {
    Log* log = Find();
    // With no log there are no settings to consult, so the record still reaches the console. The
    // priority threshold applies to the console alone; the label and the file take records of
    // every priority.
    if (!log || (log->useConsole && priority >= log->logPriorityConsole))
        console::Write(LevelOf(priority), record);
    if (!log) return;

    if (log->useUI) {
        const bool newestFirst = log->_logOrder == LOG_ORDER::NEW_TO_OLD;
        log->str_log = newestFirst ? record + "\n" + log->str_log : log->str_log + "\n" + record;
        log->updateUI = true;
    }
    if (log->useFile) log->WriteToFile(record);
}

void Log::OnCreateInstance() {
    // Copied before any record can be added to `str_log`, because `Publish` reads the copy and not
    // the public setting.
    _logOrder = logOrder;
    if (textLogUI) textLogUI->SetText("");
    customTags = Split(customTagsRaw, ';', EmptyPieces::Drop);

    std::string report = fmt::format("Custom Tags [{}]\n", customTagsRaw);
    for (const std::string& tag : customTags) report += fmt::format(" - {}\n", tag);
    // Goes through `AddToDebug` because `Publish` would look up the instance that is still being
    // set up here.
    AddToDebug(report);
}

void Log::OnFixedStep() {
    // The flag is cleared even when there is no label. Several records between two steps cost one
    // label update.
    if (std::exchange(updateUI, false) && textLogUI) textLogUI->SetText(str_log);
}

void Log::WriteToFile(const std::string& record) const {
    // An empty folder leaves `log_file` as it stands, so a relative name is resolved against the
    // working directory.
    const std::filesystem::path folder = usePersitentDataPath ? World::Current().DataFolder() : "";
    try {
        AppendToFile(folder / log_file, record + "\n");
    } catch (const std::system_error& error) {
        // Reported straight to the console, since a record sent through `Publish` would try the
        // same file again.
        console::Error("Unable to write the log file: {}", error.what());
    }
}

}  // namespace quendale
