#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/puzzle/qd_board.h"

namespace quendale {

class QDData;

enum class GAME_TYPE { NORMAL, BONUS };

// One level of the campaign: what the assets say about it, and the words and board that follow from that.
class QDCampaignLevel {
public:
    // The raw category of a level that takes its category from the campaign's order.
    static constexpr std::string_view kAnyCategory = "-1";

    struct WordIDs {
        std::string language;
        // Separated by ";".
        std::string ids;
    };

    void SetIDAndIndex(std::string id, int levelIndex);
    void SetRawCategory(std::string_view categoryID) { rawCategoryID = categoryID; }
    void SetRawInfo(std::string_view categoryID, std::vector<WordIDs> wordIDs, GridSize size, int count,
                    int time3 = -1, int time2 = -1);
    void SetBonusLevel() { Type = GAME_TYPE::BONUS; }

    const std::string& GetRawCategoryID() const { return rawCategoryID; }
    int GetWordCount() const { return wordCount; }
    GridSize GetBoardSize() const { return boardSize; }

    // Chooses the words by their texts in that language and describes a new board. A level whose category is
    // unknown gets neither.
    void ProcessInfo(const QDData& data, std::string_view language);
    // In the player's language.
    void ProcessInfo(const QDData& data) { ProcessInfo(data, SettingsLanguage()); }
    // Sets the board's time limit by the time curve as it is now.
    void ProcessTime(const QDData& data);
    void ResetInfo();

    const QDWords& GetWords(std::string_view language) const;
    const QDWords& GetWords() const { return GetWords(SettingsLanguage()); }

    // 1 to 3, for a solution in so many seconds.
    int GetStars(float seconds);
    int GetTime3Stars() const;
    int GetTime2Stars() const;

    // "<chunk>_<position>", and "<chunk>_<position>_bonus" for a bonus level.
    std::string ID;
    // Over the whole campaign, from 0. Normal and bonus levels are counted apart.
    int index = 0;
    std::shared_ptr<const QDCategory> Category;
    std::shared_ptr<QDBoard> Board;
    GridSize boardSize;
    GAME_TYPE Type = GAME_TYPE::NORMAL;
    // In seconds; -1 derives them from the board.
    int time3Stars = -1;
    int time2Stars = -1;
    int wordCount = 0;
    // The words that the campaign asset asks for. All languages are completed from one generator, so their
    // order is part of the outcome. No entry at all stands for every language and no word.
    std::vector<WordIDs> rawWordsIDs;
    std::string rawCategoryID{kAnyCategory};

private:
    void ChooseWords(const QDData& data, std::string_view language);
    void CheckWordsAreStable(std::string_view language);
    int DerivedTime3Stars() const { return 5 * wordCount + 4 * boardSize.width - 5; }
    int DerivedTime2Stars() const { return 8 * wordCount + 5 * boardSize.width - 5; }

    ByLanguage<QDWords> words;
    // The English words of the last choice, and the language and seed that it was made with.
    std::string readableWords;
    std::pair<std::string, int> chosenWith;
};

using QDCampaignLevels = std::vector<std::shared_ptr<QDCampaignLevel>>;

}  // namespace quendale
