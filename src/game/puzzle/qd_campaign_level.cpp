/*
 * Turns the raw facts about a level into its words and its board. The ID, index and raw info must
 * be set first; ProcessInfo then finds the category, chooses words for the languages, describes
 * the board and sets its time limit. The index seeds the choice of words, so the same data,
 * language and index give the same words again. Star ratings come from given times or are derived
 * from word count and board width.
 */
#include "game/puzzle/qd_campaign_level.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/config/languages.h"
#include "game/puzzle/qd_data.h"
#include "game/puzzle/word_completion.h"
#include "platform/console.h"
#include "platform/text.h"

namespace quendale {

namespace {

// The steps exclude their upper bound: 7 words give 45 seconds, 8 give 60, and 10 or more give 75.
float BonusTimeLimit(int wordCount) {
    if (wordCount < 6) return 30;
    if (wordCount < 8) return 45;
    if (wordCount < 10) return 60;
    return 75;
}

}  // namespace

void QDCampaignLevel::SetIDAndIndex(std::string id, int levelIndex) {
    ID = std::move(id);
    index = levelIndex;
}

void QDCampaignLevel::SetRawInfo(std::string_view categoryID, std::vector<WordIDs> wordIDs, GridSize size,
                                 int count, int time3, int time2) {
    SetRawCategory(categoryID);
    rawWordsIDs = std::move(wordIDs);
    boardSize = size;
    wordCount = count;
    time3Stars = time3;
    time2Stars = time2;
}

void QDCampaignLevel::ProcessInfo(const QDData& data, std::string_view language) {
    Category = data.GetCategory(rawCategoryID);
    if (!Category) return;
    ChooseWords(data, language);
    CheckWordsAreStable(language);

    Board = std::make_shared<QDBoard>();
    Board->ID = ID;
    Board->Category = Category;
    Board->SetGridSize(boardSize.width, boardSize.height);
    // Word lists in a language missing from this table stay with the level and do not reach the
    // board.
    for (const Language& language : *Macros::languages) {
        if (const auto list = words.find(language.code); list != words.end())
            Board->SetWords(list->first, list->second);
    }
    Board->NumberOfWords = wordCount;
    ProcessTime(data);
}

void QDCampaignLevel::ChooseWords(const QDData& data, std::string_view language) {
    // A fresh generator from the index makes the outcome independent of levels processed earlier.
    DeterministicRandom generator(index);
    // A word no longer than the shorter side fits across, upright and slanted: a 6 by 8 board
    // takes up to 6 letters.
    const WordCompletion completion(Category->GetWords(), boardSize.ShorterSide(), language);
    const auto choose = [&](const std::string& code, std::string_view ids) {
        QDWords list;
        // Words named by the asset come first and unknown IDs are skipped; completion then fills
        // the gap.
        for (const std::string& id : Split(ids, ';', EmptyPieces::Drop)) {
            if (auto word = data.GetWord(id)) list.push_back(std::move(word));
        }
        completion.Complete(list, wordCount, generator);
        words.insert_or_assign(code, std::move(list));
    };

    for (const auto& [code, ids] : rawWordsIDs) choose(code, ids);
    if (!rawWordsIDs.empty()) return;
    for (const Language& each : *Macros::languages) choose(each.code, {});
}

// The language and the level's index both shape the choice, so only like is compared with like.
void QDCampaignLevel::CheckWordsAreStable(std::string_view language) {
    // New conditions drop the old text, so a change of language or index is not reported as a
    // difference.
    std::pair conditions{std::string(language), index};
    if (conditions != chosenWith) readableWords.clear();
    chosenWith = std::move(conditions);

    std::string english;
    for (const auto& word : GetWords(kEnglish)) english += word->GetWord(kEnglish);
    if (!readableWords.empty() && readableWords != english) {
        console::Error("Diff Word Generation: {} -> {}", readableWords, english);
    }
    readableWords = std::move(english);
}

// Rounds up to whole seconds, then to a multiple of 5: 61.2 becomes 62, then 65. Without a
// positive time the board keeps the limit it has, which is none on a new board.
void QDCampaignLevel::ProcessTime(const QDData& data) {
    constexpr float kRounding = 5;
    // The remote time curve can ask for anything, infinity included.
    constexpr float kLongest = 24 * 60 * 60;
    if (!Board) return;
    if (Type == GAME_TYPE::BONUS) {
        Board->Time = BonusTimeLimit(wordCount);
    } else if (const float seconds = data.GetLevelTime(ID, index); seconds > 0) {
        Board->Time = std::ceil(std::ceil(std::min(seconds, kLongest)) / kRounding) * kRounding;
    }
}

// The text and conditions of the last choice stay, so the next ProcessInfo is still compared with
// it.
void QDCampaignLevel::ResetInfo() {
    words.clear();
    rawWordsIDs.clear();
    rawCategoryID.clear();
}

const QDWords& QDCampaignLevel::GetWords(std::string_view language) const {
    static const QDWords none;
    const auto found = words.find(language);
    return found == words.end() ? none : found->second;
}

// If either time is missing, both are derived and stored. With 6 words and a width of 8 they are
// 57 and 83, so exactly 57 seconds earns two stars.
int QDCampaignLevel::GetStars(float seconds) {
    if (time3Stars <= 0 || time2Stars <= 0) {
        time3Stars = DerivedTime3Stars();
        time2Stars = DerivedTime2Stars();
    }
    if (seconds < static_cast<float>(time3Stars)) return 3;
    return seconds < static_cast<float>(time2Stars) ? 2 : 1;
}

int QDCampaignLevel::GetTime3Stars() const {
    return time3Stars > 0 ? time3Stars : DerivedTime3Stars();
}

int QDCampaignLevel::GetTime2Stars() const {
    return time2Stars > 0 ? time2Stars : DerivedTime2Stars();
}

}  // namespace quendale
