#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/puzzle/qd_campaign_chunk.h"
#include "game/puzzle/qd_csv_parser.h"
#include "platform/background_work.h"

namespace quendale {

// The store of all puzzle content: alphabets, categories, words and the endless campaign. It is rebuilt from
// five tables at every start, by `LoadInfo` and then `ProcessData`.
class QDData {
public:
    // These three are a list of levels in the form that a server would deliver.
    struct ServerWordList {
        std::string languageCode;
        std::vector<std::string> words;
    };
    struct ServerLevel {
        std::string ID;
        int index = 0;
        std::string categoryID;
        int size = 0;
        int time3stars = 0;
        int time2stars = 0;
        std::vector<ServerWordList> words;
    };
    struct ServerLevelList {
        std::vector<ServerLevel> list;
    };

    // The campaign ends where the level indexes would overflow.
    static constexpr int kLastChunk = std::numeric_limits<int>::max() / 5 - 1;

    // A store that refers to the tables in the assets' folder "data". Nothing is loaded yet.
    static std::shared_ptr<QDData> FromResources();

    // Starts reading the word table, the largest, on another thread. `LoadInfo` takes what was read if that
    // has finished by then, and else reads the table itself.
    void ReadWordsAhead();
    void LoadInfo();
    void ProcessData();
    // Despite its name it only loads the categories' pictures. Processing drops the empty ones.
    void RemoveEmptyCategories() { LoadCategoryImages(); }

    const std::vector<std::shared_ptr<QDCategory>>& GetCategories() const { return categories; }
    std::shared_ptr<QDCategory> GetCategory(std::string_view id) const;
    // Null when no category has words.
    std::shared_ptr<QDCategory> GetRandomCategory() const;
    const QDWords& GetWords() const { return words; }
    std::shared_ptr<const QDWord> GetWord(const std::string& id) const;
    // The letters that fill a grid.
    std::string GetCharacterList(std::string_view language) const;
    std::string GetCharacterList() const { return GetCharacterList(SettingsLanguage()); }
    // In seconds, with the time curve applied; -2 for a level without a time.
    float GetLevelTime(const std::string& id, int index) const;

    // A new chunk at every call, and never null: an index outside the campaign is taken as its nearest end.
    // The levels of the pool are shared between calls, and each call describes their boards anew.
    std::shared_ptr<QDCampaignChunk> GetChunk(int index);
    // By its index in the campaign, or by its ID. Null when there is no such level.
    std::shared_ptr<QDCampaignLevel> GetLevel(int index);
    std::shared_ptr<QDCampaignLevel> GetLevel(std::string_view id);
    std::shared_ptr<QDCampaignLevel> GetBonusLevel(int index);
    // -1 when that is no bonus level's ID.
    static int GetChunckIndexFromBonusLevelID(std::string_view id);
    // Empty when there are no categories.
    std::string GetCategoryIDByIndex(int chunkIndex);
    // The levels that the campaign table describes. The campaign goes on beyond them.
    const QDCampaignLevels& GetLevelPool() const { return levels; }

    // For authors: logs the first chunks with their words and writes them to "new_chunks.txt" in the data
    // folder.
    void RunTest2(int chunkCount = 1000);
    // For authors: builds two neighbouring chunks, to be stepped through in a debugger.
    void RunTest3();

    std::optional<TextAsset> categoriesCSVFile;
    std::optional<TextAsset> wordsCSVFile;
    std::optional<TextAsset> campaignCSVFile;
    std::optional<TextAsset> charactersCSVFile;
    std::optional<TextAsset> levelTimeCSVFile;

private:
    void LoadCharacters();
    void LoadCategories();
    void LoadWords();
    void LoadCampaign();
    void LoadLevelTimes();
    void ProcessWords();
    void ProcessCategories();
    void LoadCategoryImages();
    void ProcessLevels();
    void ProcessCampaignCategories();
    QDCampaignLevels GatherLevels(int chunkIndex) const;
    void UnifyCategory(const QDCampaignLevels& chunkLevels, int chunkIndex);

    ByLanguage<std::string> characters;
    QDWords words;
    std::unordered_map<std::string, std::shared_ptr<const QDWord>> wordsByID;
    std::vector<std::shared_ptr<QDCategory>> categories;
    QDCampaignLevels levels;
    std::unordered_map<std::string, float> levelTimes;
    // The chunks take their categories from this order, round and round.
    std::vector<std::string> campaignCategories;

    struct WordsRead {
        QDWords words;
        Complaints complaints;
    };
    std::shared_ptr<WordsRead> wordsAhead;
    BackgroundWork::Job wordsAheadJob;
};

// The running game's store, which its owner hands to the world with `Provide<QDData>`.
inline QDData& LevelData() {
    return Service<QDData>();
}

}  // namespace quendale
