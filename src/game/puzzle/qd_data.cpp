/*
 * Turns the five CSV tables into linked puzzle content and answers lookups in it. `LoadInfo`
 * parses the tables into plain lists; `ProcessData` then connects them, and its steps build on
 * each other: words go to their categories, categories left without words are dropped, and levels
 * and the campaign order are worked out from what remains. Lookups made between the two calls see
 * categories that have not yet received their words.
 */
#include "game/puzzle/qd_data.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/puzzle/puzzle_hooks.h"
#include "platform/console.h"

namespace quendale {

namespace {

std::optional<TextAsset> ReadAsset(std::string name) {
    auto text = World::Current().GetResources().ReadText(name);
    if (!text) return std::nullopt;
    return TextAsset{std::move(name), std::move(*text)};
}

// When the table has no file, its former contents stay as they are and only an error is logged.
template <class Table>
void Load(Table& table, Table (*parse)(const TextAsset&), const std::optional<TextAsset>& asset,
          std::string_view title) {
    if (asset) {
        table = parse(*asset);
    } else {
        console::Error("{} CSV File not assigned", title);
    }
}

bool HasWords(const std::shared_ptr<QDCategory>& category) {
    return category->WordCount() > 0;
}

}  // namespace

std::shared_ptr<QDData> QDData::FromResources() {
    auto data = std::make_shared<QDData>();
    data->charactersCSVFile = ReadAsset("data/alphabets.csv");
    data->categoriesCSVFile = ReadAsset("data/categories.csv");
    data->wordsCSVFile = ReadAsset("data/words.csv");
    data->campaignCSVFile = ReadAsset("data/campaign.csv");
    data->levelTimeCSVFile = ReadAsset("data/level_times.csv");
    return data;
}

void QDData::LoadInfo() {
    LoadCharacters();
    LoadCategories();
    LoadWords();
    LoadCampaign();
    LoadLevelTimes();
}

void QDData::LoadCharacters() {
    Load(characters, QDCSVParser::LoadCharacterList, charactersCSVFile, "Characters");
}

void QDData::LoadCategories() {
    Load(categories, QDCSVParser::LoadCategories, categoriesCSVFile, "Categories");
}

void QDData::ReadWordsAhead() {
    if (!wordsCSVFile) return;
    auto read = std::make_shared<WordsRead>();
    // The job holds its own copy of the asset and a share in `read`, so it can finish even when
    // `wordsAhead` has been reset or replaced meanwhile.
    wordsAheadJob = World::Current().Background().Start([read, asset = *wordsCSVFile](std::stop_token) {
        read->words = QDCSVParser::LoadWords(asset, &read->complaints);
    });
    wordsAhead = std::move(read);
}

void QDData::LoadWords() {
    // `Finished` is asked first because the job may still be writing to the result. Complaints
    // gathered by the job are logged here, on the thread that loads.
    if (wordsAhead && wordsAheadJob.Finished()) {
        for (const std::string& complaint : wordsAhead->complaints) console::Error("{}", complaint);
        words = std::move(wordsAhead->words);
    } else {
        Load(
            words, +[](const TextAsset& asset) { return QDCSVParser::LoadWords(asset); }, wordsCSVFile,
            "words");
    }
    // What was read ahead serves one load.
    wordsAhead.reset();
    wordsAheadJob = {};
    wordsByID.clear();
    // With a duplicate ID the first word wins the lookup, while `words` keeps both.
    for (const auto& word : words) wordsByID.try_emplace(word->ID, word);
}

void QDData::LoadCampaign() {
    Load(levels, QDCSVParser::LoadCampaign, campaignCSVFile, "Campaign");
}

void QDData::LoadLevelTimes() {
    Load(levelTimes, QDCSVParser::LoadLevelTimes, levelTimeCSVFile, "levelTime");
}

void QDData::ProcessData() {
    // Anything that draws from the shared generator during processing starts from the same state
    // at each run.
    DeterministicRandom::Shared().ResetSeed();
    ProcessWords();
    ProcessCategories();
    ProcessLevels();
    ProcessCampaignCategories();
}

void QDData::ProcessWords() {
    for (const auto& word : words) {
        // A word whose category is unknown joins none, but `GetWord` still finds it.
        if (const auto category = GetCategory(word->CategoryID)) category->AddWord(word);
    }
}

void QDData::ProcessCategories() {
    // This must follow `ProcessWords`: before it, categories would be judged without their words.
    // Images are then loaded for the remaining ones alone.
    std::erase_if(categories, std::not_fn(HasWords));
    LoadCategoryImages();
}

void QDData::LoadCategoryImages() {
    for (const auto& category : categories) category->LoadImages();
}

void QDData::ProcessLevels() {
    for (const auto& level : levels) level->ProcessInfo(*this);
}

std::shared_ptr<QDCategory> QDData::GetCategory(std::string_view id) const {
    const auto found = std::ranges::find(categories, id, &QDCategory::ID);
    return found == categories.end() ? nullptr : *found;
}

std::shared_ptr<QDCategory> QDData::GetRandomCategory() const {
    std::vector<std::shared_ptr<QDCategory>> playable;
    std::ranges::copy_if(categories, std::back_inserter(playable), HasWords);
    return playable.empty() ? nullptr : Random().Pick(playable);
}

std::shared_ptr<const QDWord> QDData::GetWord(const std::string& id) const {
    const auto found = wordsByID.find(id);
    return found == wordsByID.end() ? nullptr : found->second;
}

std::string QDData::GetCharacterList(std::string_view language) const {
    const auto found = characters.find(language);
    return found == characters.end() ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : found->second;
}

float QDData::GetLevelTime(const std::string& id, int index) const {
    constexpr float kNoTime = -2;
    const auto found = levelTimes.find(id);
    if (found == levelTimes.end()) return kNoTime;
    // The hook returns a fraction of the base time to add: a time of 60 with a delta of 0.1 gives
    // 66 seconds, and a negative delta shortens it.
    return found->second + found->second * puzzleHooks->levelTimeDelta(index);
}

}  // namespace quendale
