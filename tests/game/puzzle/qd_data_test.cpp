/*
 * Loads the level tables and checks what the campaign makes of them. Small CSV texts take the
 * place of the assets for the rules on linking, malformed rows, ranges and times, while the
 * campaign tests load the real tables. The texts have to be set before Load, which reads and
 * processes them. Levels are then reached by chunk, index or ID, and their word lists follow from
 * seeds, so the tests can demand equal results whatever order the chunks are requested in.
 */
#include "game/config/languages.h"
#include "game/puzzle/puzzle_hooks.h"
#include "platform/files.h"
#include "puzzle_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class SmallLevelData : public PuzzleTest {
protected:
    SmallLevelData() {
        data.charactersCSVFile = {"alphabets.csv", "code,name,letters\nen,English,ABC\nde,Deutsch,ÄÖÜ\n"};
        data.categoriesCSVFile = {"categories.csv",
                                  "id,colour,en,de,note\n"
                                  "1,#FF0000,\"Pets, tame\",Tiere,\n2,red,Food,2048,\n3,#000000,Sea,Meer,\n"
                                  "4,#000000,Empty,Leer,\n"};
        // The second cat repeats an ID and stray names a category that is not in the table;
        // neither is reported as an error.
        data.wordsCSVFile = {"words.csv",
                             "id,category,en,en_note,de,de_note,note\n"
                             "cat,1,CAT,x,KATZE,,\ndog,1,DOG,,HUND,,\ncow,1,COW,,KUH,,\ncat,1,PUSS,,MIEZE,,\n"
                             "egg,2,EGG,,EI,,\ngame,2,2048,,007,,\neel,3,EEL,,AAL,,\nstray,9,STRAY,,,,\n"};
        // The columns are level, category, English words, German words, grid size, word count and
        // two star times; a category of -1 marks a range of levels to generate.
        SetCampaign("1,1,cat;unknown;dog,cow,6,2,40,70\n2,2,egg,egg,6,1,40,70\n3-8,-1,,,7,2-4,-1,-1\n");
        data.levelTimeCSVFile = {"times.csv", "level,seconds\n0_0,41.2\n0_1,45\n"};
    }

    void SetCampaign(const std::string& rows) {
        data.campaignCSVFile = {"campaign.csv", "levels,category,en,de,size,words,three,two\n" + rows};
    }

    std::vector<std::string> CategoryOrder(int chunks) {
        std::vector<std::string> order;
        order.reserve(chunks);
        for (int chunk = 0; chunk < chunks; ++chunk) order.push_back(data.GetCategoryIDByIndex(chunk));
        return order;
    }
};

TEST_F(SmallLevelData, LinksWordsToCategoriesAndDropsEmptyCategories) {
    Load();
    EXPECT_THAT(log.Lines(console::Level::Error), IsEmpty());
    EXPECT_THAT(*Macros::languages, ElementsAre(Language{"en", "English"}, Language{"de", "Deutsch"}));
    EXPECT_EQ(data.GetCharacterList("de"), "ÄÖÜ");
    EXPECT_EQ(data.GetCharacterList("sv"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");

    EXPECT_EQ(data.GetCategories().size(), 3);
    EXPECT_FALSE(data.GetCategory("4"));
    const auto pets = data.GetCategory("1");
    EXPECT_EQ(pets->GetName(), "Pets, tame");
    EXPECT_EQ(pets->GetColor(), Color::Hex(0xFF0000));
    EXPECT_THAT(Texts(pets->GetWords(), "de"), ElementsAre("KATZE", "HUND", "KUH"));
    EXPECT_EQ(data.GetWord("cat")->GetWord(), "CAT");

    // A colour that is not in hash form gives the default colour. The numeric name 2048 counts as
    // no German name, while the numeric word 007 is kept and becomes 7.
    EXPECT_EQ(data.GetCategory("2")->GetColor(), Color{});
    EXPECT_EQ(data.GetCategory("2")->GetName("de"), "Food");
    EXPECT_THAT(Texts(data.GetCategory("2")->GetWords(), "de"), ElementsAre("EI", "7"));
}

// The word table is read either at once or ahead, on another thread, with the same outcome.
class MalformedLevelData : public SmallLevelData, public testing::WithParamInterface<bool> {};

TEST_P(MalformedLevelData, SkipsMalformedRowsAndSaysWhereTheyAre) {
    data.charactersCSVFile->text += "en,Again,XYZ\nfr,Français\n";
    data.categoriesCSVFile->text += "1,#00FF00,Again,Wieder,\n5,#000000\n";
    data.wordsCSVFile->text += "\nshort,1,ANT\n";
    data.levelTimeCSVFile->text += "0_2,soon\n0_0,99\n";
    SetCampaign(
        "1,1,cat\n2,1,cat,cat,big,1,40,70\n3,1,cat,cat,6,1,fast,70\n3-,-1,,,7,2-4,-1,-1\n9-3,-1,,,7,2-4,-1,-"
        "1\n"
        "3-8,-1,,,7,4-4,-1,-1\n0-2000000000,-1,,,7,2-4,-1,-1\n4,1,cat,cat,6,1,40,70\n");
    if (GetParam()) {
        data.ReadWordsAhead();
        Frames();
        // Reading ahead holds its error back until Load, so both variants log the same places.
        EXPECT_THAT(log.Lines(console::Level::Error), IsEmpty());
        // Only what was read ahead can bring the words now.
        data.wordsCSVFile->text.clear();
    }
    Load();

    std::vector<std::string> places;
    for (const std::string& line : log.Lines(console::Level::Error))
        places.push_back(line.substr(0, line.find(": ")));
    EXPECT_THAT(places,
                UnorderedElementsAre("alphabets.csv:4", "alphabets.csv:5", "categories.csv:6",
                                     "categories.csv:7", "words.csv:11", "times.csv:4", "times.csv:5",
                                     "campaign.csv:2", "campaign.csv:3", "campaign.csv:4", "campaign.csv:5",
                                     "campaign.csv:6", "campaign.csv:7", "campaign.csv:8"));
    EXPECT_EQ(Macros::languages->size(), 2);
    EXPECT_EQ(data.GetCharacterList("en"), "ABC");
    EXPECT_EQ(data.GetCategory("1")->GetName("en"), "Pets, tame");
    EXPECT_EQ(data.GetLevelPool().size(), 1);
    EXPECT_EQ(data.GetLevelTime("0_0", 0), 41.2f);
    EXPECT_THAT(Texts(data.GetCategory("1")->GetWords(), "de"), ElementsAre("KATZE", "HUND", "KUH"));
}
INSTANTIATE_TEST_SUITE_P(ReadAtOnceOrAhead, MalformedLevelData, testing::Bool());

// Found by the spoiled tables: asking for fewer than no words once threw from the word choice.
TEST_F(SmallLevelData, ALevelThatAsksForFewerThanNoWordsKeepsTheWordsItNames) {
    SetCampaign("1,1,cat;dog,cat,6,-3,40,70\n");
    Load();
    EXPECT_THAT(Texts(data.GetChunk(0)->GetLevel(0)->GetWords()), ElementsAre("CAT", "DOG"));
    EXPECT_THAT(Texts(data.GetChunk(0)->GetLevel(0)->GetWords("de"), "de"), ElementsAre("KATZE"));
}

TEST_F(SmallLevelData, GoesOnWithoutAnAsset) {
    data.wordsCSVFile.reset();
    Load();
    EXPECT_THAT(log.Lines(console::Level::Error), ElementsAre("words CSV File not assigned"));
    EXPECT_EQ(data.GetLevelTime("0_1", 1), 45);
    // Without words each category is empty and dropped, so there is none to pick and the level
    // gets no board.
    EXPECT_FALSE(data.GetRandomCategory());
    EXPECT_FALSE(data.GetChunk(5)->GetLevel(0)->Board);
}

TEST_F(SmallLevelData, RangesTakeWholeDigitsFromACursorThatRunsOn) {
    // From the seventh on, the level digits are 5, 3, 3, 4.
    SetCampaign("0-6,-1,,,7,2-9,-1,-1\n6-10,-1,,,8,10-20,-1,-1\n");
    Load();
    // The first range takes the digit 5, still falls short, and takes the 3 as well, giving 8
    // levels; the second goes on from there with 3 and 4, giving 7.
    ASSERT_EQ(data.GetLevelPool().size(), 5 + 3 + 3 + 4);

    // The word counts belong to the campaign that every player is given; each is short of its row's top.
    const std::vector<int> wordCounts{2, 2, 8, 8, 6, 2, 4, 4, 13, 18, 11, 18, 13, 12, 19};
    for (std::size_t index = 0; index < wordCounts.size(); ++index) {
        const QDCampaignLevel& level = *data.GetLevelPool()[index];
        EXPECT_EQ(level.boardSize.width, index < 8 ? 7 : 8) << index;
        EXPECT_EQ(level.wordCount, wordCounts[index]) << index;
    }
}

TEST_F(SmallLevelData, TheFirstLevelGivesItsCategoryToTheChunk) {
    Load();
    const auto chunk = data.GetChunk(0);
    EXPECT_THAT(Texts(chunk->GetLevel(0)->GetWords()), ElementsAre("CAT", "DOG"));
    EXPECT_THAT(Texts(chunk->GetLevel(0)->GetWords("de"), "de"),
                ElementsAre("KUH", testing::AnyOf("KATZE", "HUND")));
    // The second row names category 2 and egg, but the chunk keeps category 1, so the level's
    // words are drawn from there instead.
    for (const auto& level : {chunk->GetLevel(1), chunk->GetLevel(2), chunk->GetBonusLevel(0)}) {
        EXPECT_EQ(level->Board->Category, data.GetCategory("1"));
        EXPECT_EQ(std::ssize(level->GetWords("de")), level->wordCount);
        for (const auto& word : level->GetWords("de")) EXPECT_EQ(word->CategoryID, "1");
    }
}

TEST_F(SmallLevelData, OrdersCategoriesAlsoWhenNoLevelIsGenerated) {
    SetCampaign("1,2,egg,egg,6,1,40,70\n");
    Load();
    // The first six form two runs of three, 2 3 1 and 1 2 3, each with every category once, so
    // neighbours may repeat where runs meet.
    EXPECT_THAT(CategoryOrder(7), ElementsAre("2", "3", "1", "1", "2", "3", "2"));
}

TEST_F(SmallLevelData, TimeLimitsFollowTheCurveAndRoundUpToFiveSeconds) {
    Load();
    const auto chunk = data.GetChunk(0);
    // 41.2 rounds up to 45, and 45 is already a multiple of five. The third level has no row:
    // GetLevelTime answers -2 for it and the board gets 0.
    EXPECT_EQ(chunk->GetLevel(0)->Board->Time, 45);
    EXPECT_EQ(chunk->GetLevel(1)->Board->Time, 45);
    EXPECT_EQ(chunk->GetLevel(2)->Board->Time, 0);
    EXPECT_EQ(data.GetLevelTime("0_2", 2), -2);

    // The delta is a fraction of the time: 45 * 1.5 = 67.5, which rounds up to 70.
    puzzleHooks->levelTimeDelta = [](int index) { return index == 1 ? 0.5f : 0.0f; };
    EXPECT_EQ(data.GetLevel(1)->Board->Time, 70);

    QDCampaignLevel& bonus = *chunk->GetBonusLevel(0);
    // The bonus time comes to 15 seconds for each full pair of words: 7 words make 3 pairs and 45
    // seconds.
    for (const auto& [words, seconds] : {std::pair{5, 30}, {6, 45}, {7, 45}, {8, 60}, {9, 60}, {10, 75}}) {
        bonus.wordCount = words;
        bonus.ProcessTime(data);
        EXPECT_EQ(bonus.Board->Time, seconds) << words << " words";
    }
}

class Campaign : public PuzzleTest {
protected:
    Campaign() { Load(); }
};

TEST_F(Campaign, ChunksLieWhereTheDigitTablesSay) {
    struct Case {
        int chunk, levels, firstLevel, bonusLevels, firstBonus, height;
    };
    // Each first index is the sum of the counts before it: chunk 2 starts at level 3 + 4 = 7 and
    // at bonus level 1 + 1 = 2. The height is 800 for three levels and 440 more for each further
    // one.
    for (const Case& expected :
         {Case{0, 3, 0, 1, 0, 800}, Case{1, 4, 3, 1, 1, 1240}, Case{2, 3, 7, 2, 2, 800},
          Case{6, 5, 21, 2, 8, 1680}, Case{1009, 3, 4021, 1, 1290, 800}}) {
        SCOPED_TRACE(expected.chunk);
        const auto chunk = data.GetChunk(expected.chunk);
        const int lastLevel = expected.firstLevel + expected.levels - 1;
        const std::string lastID = fmt::format("{}_{}", expected.chunk, expected.levels - 1);
        const std::string bonusID = fmt::format("{}_0_bonus", expected.chunk);

        EXPECT_THAT(chunk->GetLevelStartEnd(), Pair(expected.firstLevel, lastLevel));
        EXPECT_EQ(chunk->GetChunkHeight(), expected.height);
        EXPECT_EQ(data.GetLevel(lastLevel)->Board->ID, lastID);
        EXPECT_EQ(data.GetLevel(lastID)->index, lastLevel);
        EXPECT_TRUE(chunk->IsLastLevel(*data.GetLevel(lastID)));
        // With true the index counts through the whole campaign, so one past the end leads into
        // the next chunk.
        EXPECT_EQ(chunk->GetLevel(lastLevel + 1, true)->ID, fmt::format("{}_0", expected.chunk + 1));
        EXPECT_EQ(chunk->GetBonusLevelsCount(), expected.bonusLevels);
        EXPECT_EQ(data.GetBonusLevel(expected.firstBonus)->ID, bonusID);
        EXPECT_EQ(data.GetChunckIndexFromBonusLevelID(bonusID), expected.chunk);
    }
}

TEST_F(Campaign, AnswersForAnyIDAndIndex) {
    EXPECT_EQ(data.GetChunckIndexFromBonusLevelID("250000000_0_bonus"), 250000000);
    for (const char* id : {"", "0_0", "0_1_bonus", "-1_0_bonus", "0_0_extra"}) {
        EXPECT_EQ(data.GetChunckIndexFromBonusLevelID(id), -1) << id;
    }
    for (const char* id : {"", "0", "0_3", "0_-1", "x_0", "0_0_bonus", "2147483647_0"}) {
        EXPECT_FALSE(data.GetLevel(id)) << id;
    }
    EXPECT_FALSE(data.GetLevel(-1));
    EXPECT_EQ(data.GetChunk(-1)->index, 0);
    EXPECT_GT(data.GetChunk(2147483647)->GetLevelStartEnd().first, 0);
}

TEST_F(Campaign, AChunkIsTheSameWheneverItIsBuilt) {
    // The pool ends with chunk 101.
    std::map<int, std::string> first;
    for (const int index : {0, 1, 101, 102, 5000}) first[index] = data.GetChunk(index)->PrintChunk();
    // Going back in reverse order shows that a chunk does not depend on what was built before it.
    for (const int index : {5000, 102, 101, 1, 0})
        EXPECT_EQ(data.GetChunk(index)->PrintChunk(), first[index]);
    EXPECT_THAT(log.Lines(console::Level::Error), IsEmpty());

    data.RunTest2(2);
    EXPECT_EQ(ReadFile(dataFolder / "new_chunks.txt"), first[0] + first[1]);
    EXPECT_THAT(first[0], StartsWith("[0][0] Chunk - Animals\n  [0][0_0] CAT DOG LION\n"));
}

TEST_F(Campaign, OtherWordsAreAnErrorOnlyUnderTheSameLanguage) {
    const auto level = data.GetLevel(3);
    const QDWords underEnglish = level->GetWords("en");
    SetLanguage("de");
    data.GetLevel(3);
    // GetLevel(3) remade the word lists of this same level under German, so its English list
    // changed too; that is accepted because the language differs.
    EXPECT_NE(level->GetWords("en"), underEnglish);
    EXPECT_THAT(log.Lines(console::Level::Error), IsEmpty());

    // Now the language is unchanged and the extra word makes the new list differ, which is logged.
    ++level->wordCount;
    data.GetLevel(3);
    EXPECT_THAT(log.Lines(console::Level::Error), ElementsAre(StartsWith("Diff Word Generation: ")));
}

TEST_F(Campaign, BeyondThePoolLevelsAreLargeAndDrawFromTheirOwnIndex) {
    const auto chunk = data.GetChunk(5000);
    EXPECT_EQ(chunk->Category->ID, data.GetCategoryIDByIndex(5000));
    // One generator seeded with the chunk index serves the chunk's levels in turn, giving each 12
    // to 14 words.
    DeterministicRandom counts(5000);
    for (const auto& level : chunk->GetLevels()) {
        EXPECT_EQ(level->boardSize, (GridSize{13, 13}));
        EXPECT_EQ(level->wordCount, 12 + counts.NextInt(3));
        // One generator seeded with the level index runs on through the languages, so their order
        // affects each list.
        DeterministicRandom words(level->index);
        for (const Language& language : *Macros::languages) {
            EXPECT_EQ(level->GetWords(language.code),
                      chunk->Category->CompleteWithRandomWords({}, level->wordCount, 13, words));
        }
    }
    EXPECT_EQ(chunk->GetBonusLevel(0)->wordCount, chunk->GetLevel(0)->wordCount);
}

TEST_F(Campaign, AChunkAsksWhetherItsLastLevelIsSolved) {
    // A negative time stands for unsolved; 0_2 is the last of the three levels in chunk 0.
    puzzleHooks->levelSolvedTime = [](const QDCampaignLevel& level) {
        return level.ID == "0_2" ? 12.5f : -1;
    };
    EXPECT_TRUE(data.GetChunk(0)->IsLastLevelSolved());
    EXPECT_FALSE(data.GetChunk(1)->IsLastLevelSolved());
}

TEST(CampaignLevel, DerivesBothStarTimesWhenOneIsMissing) {
    QDCampaignLevel level;
    level.boardSize = {13, 13};
    level.wordCount = 12;
    level.time3Stars = 20;
    EXPECT_EQ(level.GetTime3Stars(), 20);
    // Asking for the missing time derives both and overwrites the 20, so three stars now reach up
    // to 107. The limits themselves are excluded: 107 gives 2 stars and 156 gives 1.
    EXPECT_EQ(level.GetTime2Stars(), 156);
    for (const auto& [seconds, stars] : {std::pair{106.9f, 3}, {107, 2}, {155.9f, 2}, {156, 1}}) {
        EXPECT_EQ(level.GetStars(seconds), stars) << seconds;
    }

    // With both times present the value set here is kept, and exactly 20 seconds earns two stars.
    level.time3Stars = 20;
    EXPECT_EQ(level.GetStars(20), 2);
}

}  // namespace
}  // namespace quendale
