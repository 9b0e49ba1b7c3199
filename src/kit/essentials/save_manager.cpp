#include "kit/essentials/save_manager.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "kit/essentials/bare_json.h"
#include "kit/essentials/save_file.h"
#include "platform/console.h"
#include "platform/files.h"

namespace quendale {
namespace {

constexpr std::string_view kCombinedId = "save";

std::filesystem::path PathOf(std::string_view saveId) {
    return SaveManager::SaveFileIndividualPath() / saveId;
}

void Contain(std::string_view saveId, const std::function<void()>& save) {
    try {
        save();
    } catch (const std::exception& error) {
        console::Error("An exception occured while saving {}", saveId);
        console::Error("{}", error.what());
    }
}

UtcTime::duration Span(float seconds) {
    return std::chrono::round<UtcTime::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

void SaveManager::Register(const ISaveable& saver, const Tracked& life) {
    std::erase_if(saveables, [](const Registration& each) { return !each.life; });
    if (std::ranges::count(Saveables(), &saver) > 0) {
        console::Warning("[SaveManager] The ISaveable {} has already been registed", saver.SaveId());
        return;
    }
    saveables.push_back({&saver, life});
}

void SaveManager::Unregister(const ISaveable& saver) {
    std::erase_if(saveables, [&](const Registration& each) { return each.saver == &saver; });
}

std::vector<const ISaveable*> SaveManager::Saveables() const {
    std::vector<const ISaveable*> living;
    for (const Registration& each : saveables) {
        if (each.life) living.push_back(each.saver);
    }
    return living;
}

std::optional<SaveNode> SaveManager::LoadSaveIndividualFile(std::string_view saveId) {
    const std::filesystem::path path = PathOf(saveId);
    std::optional<SaveNode> loaded;
    try {
        save_file::Read(path, [&](std::string_view text) {
            Json record = ParseBareJson(text);
            if (!record.is_object()) throw RecordError("the record is not an object");
            // What is on the disk need not be written again until it changes.
            if (Exists())
                Instance()->written.insert_or_assign(std::string(saveId), ConvertToJsonString(record));
            loaded.emplace(std::move(record), path);
        });
    } catch (const UnreadableFile&) {
        // Its saver would start afresh, and its fresh record must not take the place of what is there.
        if (Exists()) Instance()->unreadable.insert(std::string(saveId));
        throw;
    }
    return loaded;
}

void SaveManager::Save(const ISaveable& saver) {
    Contain(saver.SaveId(), [&] { Note(saver); });
}

std::filesystem::path SaveManager::SaveFileIndividualPath() {
    return World::Current().DataFolder() / "";
}

std::filesystem::path SaveManager::SaveFilePath() {
    return PathOf(kCombinedId);
}

void SaveManager::OnStart() {
    console::Info("Save file path: {}", SaveFilePath().string());
    SetNextSaveTime();
}

void SaveManager::OnFrame() {
    if (saveInterval <= 0) return;
    const bool clockWasSetBack = nextSaveTime - UtcNow() > Span(saveInterval);
    if (UtcNow() >= nextSaveTime || clockWasSetBack) SaveAll();
}

void SaveManager::OnPause(bool paused) {
    if (paused) SaveAll();
}

void SaveManager::OnQuit() {
    SaveAll();
}

void SaveManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    if (!World::Current().IsQuitting()) SaveAll();
}

void SaveManager::SaveAll() {
    if (!isInitialized()) return;

    // A copy, since asking for a record may bring another manager to life.
    for (const Registration& each : std::vector(saveables)) {
        if (!each.life) continue;
        const std::string id = each.saver->SaveId();
        Contain(id, [&] { WriteIfChanged(id, Note(*each.saver)); });
    }
    Contain(kCombinedId, [this] { WriteIfChanged(kCombinedId, ConvertToJsonString(saveData)); });
    SetNextSaveTime();
}

// A record that cannot be written throws before it is kept, or it would spoil the combined file too.
std::string SaveManager::Note(const ISaveable& saver) {
    Json record = saver.Save();
    std::string text = ConvertToJsonString(record);
    saveData[saver.SaveId()] = std::move(record);
    return text;
}

// Saves come often, on each payment and each setting, and every write waits for the disk.
void SaveManager::WriteIfChanged(std::string_view saveId, std::string text) {
    if (unreadable.contains(saveId)) return;
    const auto last = written.find(saveId);
    // A file may have been set aside since, when a field of it proved misshapen.
    if (last != written.end() && last->second == text && std::filesystem::exists(PathOf(saveId))) return;
    save_file::Write(PathOf(saveId), text);
    written.insert_or_assign(std::string(saveId), std::move(text));
}

void SaveManager::SetNextSaveTime() {
    if (saveInterval > 0) nextSaveTime = UtcNow() + Span(saveInterval);
}

}  // namespace quendale
