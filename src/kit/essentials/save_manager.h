#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/record.h"
#include "kit/essentials/save_node.h"
#include "kit/essentials/singleton_component.h"

namespace quendale {

// A manager whose state is kept across runs.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    // The name of its file.
    virtual std::string SaveId() const = 0;
    // An object of plain values, without nulls.
    virtual Json Save() const = 0;
};

// Writes every registered saver's record to its own file: on an interval, on a pause, on the way out and on
// demand. No failure of a saver or of the disk reaches the caller.
class SaveManager : public SingletonComponent<SaveManager> {
public:
    // Seconds between automatic saves; none when it is not positive.
    float saveInterval = 0;
    // Nothing is written while this says no, so that a half-started game cannot overwrite a good record.
    std::function<bool()> isInitialized = [] { return true; };

    // A saver that is destroyed drops out by itself.
    template <std::derived_from<ISaveable> Saver>
    void Register(const Saver& saver) {
        Register(saver, saver);
    }
    void Unregister(const ISaveable& saver);

    // The registered savers that still live, in the order they came.
    std::vector<const ISaveable*> Saveables() const;

    // Nothing on a first run, and for a damaged file, which is set aside. A file that cannot be read throws
    // `UnreadableFile`, and is never written over in this run.
    static std::optional<SaveNode> LoadSaveIndividualFile(std::string_view saveId);
    static std::optional<SaveNode> LoadSave(std::string_view saveId) {
        return LoadSaveIndividualFile(saveId);
    }
    static std::optional<SaveNode> LoadSave(const ISaveable& saver) { return LoadSave(saver.SaveId()); }

    // Notes the saver's record for the combined file, and writes nothing.
    void Save(const ISaveable& saver);
    void SaveAll();
    void ForceSaveNow() { SaveAll(); }

    // The folder of the savers' files, ending in "/".
    static std::filesystem::path SaveFileIndividualPath();
    // The file that holds all records together.
    static std::filesystem::path SaveFilePath();

private:
    struct Registration {
        const ISaveable* saver;
        Ref<const Tracked> life;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    void Register(const ISaveable& saver, const Tracked& life);
    // Returns the record's text.
    std::string Note(const ISaveable& saver);
    // Skips a file whose record is as this manager last wrote it.
    void WriteIfChanged(std::string_view saveId, std::string text);
    void SetNextSaveTime();

    std::vector<Registration> saveables;
    UtcTime nextSaveTime;
    Json saveData = Json::object();
    std::map<std::string, std::string, std::less<>> written;
    std::set<std::string, std::less<>> unreadable;
};

}  // namespace quendale
