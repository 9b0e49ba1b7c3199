/*
 * Chooses the words for a puzzle, has a board generated for them and judges the result.
 * GenerateBoard fixes the language and the playable words, then RequestBoard hands them to the
 * generator, whose answer arrives later in OnBoardCreated. That either asks again or ends the
 * generation through Report, which calls the callback once. The attempt counter, the start time
 * and the number of requested words carry the state from one try to the next. The remaining
 * methods translate a word on the board back to its entry in the list.
 */
#include "game/puzzle/qd_board.h"

#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "engine/scene/world.h"
#include "game/puzzle/qd_data.h"
#include "platform/console.h"
#include "platform/utf8.h"

namespace quendale {

namespace {

constexpr char kUnknownWord[] = "-";
// The same limit as the generator's own default, here in seconds: 2000 ms gives 2.0.
constexpr double kBudgetSeconds = BoardCreator::kDefaultBudgetMilliseconds / 1000.0;

}  // namespace

void QDBoard::SetWords(std::string language, QDWords list) {
    NumberOfWords = static_cast<int>(list.size());
    words.insert_or_assign(std::move(language), std::move(list));
    boardLanguage.reset();
}

void QDBoard::SetRandomWords(int count, std::string language, RandomSource& random) {
    // The shorter side limits the length of the drawn words, so the size must be set first.
    // Without it the old words stay as they are.
    if (gridSize.width == 0 || gridSize.height == 0) return console::Error("Set Grid Size First");
    // A description is reused from game to game, and another language's list would be of an earlier one.
    words.clear();
    // Without a category the list is empty, and SetWords then sets `NumberOfWords` to 0.
    QDWords drawn =
        Category ? Category->GetRandomWords(count, gridSize.ShorterSide(), language, random) : QDWords();
    SetWords(std::move(language), std::move(drawn));
}

void QDBoard::SetRandomWords(int count) {
    SetRandomWords(count, SettingsLanguage(), Random());
}

void QDBoard::GenerateBoard(Completion onFinished) {
    GenerateBoard(SettingsLanguage(), World::Current().Time().real, std::move(onFinished));
}

void QDBoard::GenerateBoard(std::string language, double now, Completion onFinished) {
    boardGenerated = false;
    boardLanguage = std::move(language);
    words.insert_or_assign(*boardLanguage, PlayableWords(*boardLanguage, Random()));
    interaction = 0;
    requestedAt = now;
    // Replaces the callback of a generation that is still running, which is then never called.
    boardGeneratedCallback = std::move(onFinished);
    RequestBoard();
}

// Words that were chosen under another language may have no text in this one, be too long or read alike. The
// category makes up for those.
QDWords QDBoard::PlayableWords(const std::string& language, RandomSource& random) const {
    QDWords playable;
    std::set<std::string> seen;
    // A list in this language sets the goal by its own size. If it has 8 words and one is too
    // long, 7 are kept and the category supplies one more. Without such a list, `NumberOfWords`
    // counts.
    std::size_t wanted = NumberOfWords;
    const auto takeFrom = [&](const QDWords& offered) {
        for (const auto& word : offered) {
            if (playable.size() >= wanted) return;
            std::string letters = Board::GridForm(word->GetWord(language));
            const int length = static_cast<int>(utf8::Length(letters));
            if (length == 0 || length > gridSize.LongerSide()) continue;
            // `seen` serves both sources, so a word from the category cannot repeat the letters of
            // one already taken.
            if (seen.insert(std::move(letters)).second) playable.push_back(word);
        }
    };

    if (const auto own = words.find(language); own != words.end()) {
        wanted = own->second.size();
        takeFrom(own->second);
    } else if (!Category && !words.empty()) {
        takeFrom(words.begin()->second);
    }
    if (Category && playable.size() < wanted) {
        // Asks for as many words as the category has, since some may be turned down as duplicates.
        // `takeFrom` stops once enough are found.
        takeFrom(Category->GetRandomWords(Category->WordCount(), gridSize.ShorterSide(), language, random));
    }
    return playable;
}

// Each try draws a new seed, so a repeated request can lay the same words out differently.
void QDBoard::RequestBoard() {
    const std::string language = ShownLanguage();
    BoardCreator::BoardConfig config{.rows = gridSize.height,
                                     .cols = gridSize.width,
                                     .randomCharacters = LevelData().GetCharacterList(language),
                                     .random = RandomSource(Random().NextSeed())};
    for (const auto& word : words[language]) config.words.push_back(word->GetWord(language));
    // The worker drops empty and repeated words. PlayableWords has removed them already; otherwise
    // this count would exceed what a full board holds, and HasUsedBudget would settle for the
    // first one.
    requestedWords = config.words.size();
    BoardCreator::CreateBoard(std::move(config),
                              [self = Ref<QDBoard>(*this)](std::shared_ptr<Board> candidate) {
                                  // The answer comes in a later frame, when this description may
                                  // be gone, so the reference is tested first.
                                  if (self) self->OnBoardCreated(std::move(candidate));
                              });
}

void QDBoard::OnBoardCreated(std::shared_ptr<Board> candidate) {
    OnBoardCreated(std::move(candidate), World::Current().Time().real);
}

void QDBoard::OnBoardCreated(std::shared_ptr<Board> candidate, double now) {
    if (!candidate) console::Error("Exception IsAGoodBoard: the generator delivered no board");
    const bool settled = candidate && (IsAGoodBoard(*candidate) || HasUsedBudget(*candidate, now));
    // A missing board is never settled and uses up a try like a poor one. When the tries run out,
    // the last candidate is taken even if it is poor, provided it has words.
    if (!settled && ++interaction <= MaxInteractions(gridSize.width)) return RequestBoard();

    if (candidate && !candidate->words.empty()) return FinishGeneratingBoard(std::move(candidate));
    console::Error("No board could be made for \"{}\"", ID);
    Report(false);
}

// The generator leaves words out only when its time is up. Several slow tries are as long a wait for the
// player.
bool QDBoard::HasUsedBudget(const Board& candidate, double now) const {
    return candidate.words.size() < requestedWords || now - requestedAt >= kBudgetSeconds;
}

void QDBoard::SetBoard(std::shared_ptr<Board> generated) {
    board = std::move(generated);
    boardGenerated = true;
}

void QDBoard::FinishGeneratingBoard(std::shared_ptr<Board> generated) {
    SetBoard(std::move(generated));
    Report(true);
}

// The callback is let go first: it may own this description, or start another generation.
void QDBoard::Report(bool generated) {
    if (const Completion callback = std::exchange(boardGeneratedCallback, {})) callback(generated);
}

// Wants each of the three orientations to hold about a quarter of the words, and at least one.
// With 10 words that is 2, with 14 it is 4. A board of fewer than three words cannot pass.
bool QDBoard::IsAGoodBoard(const Board& candidate) {
    int vertical = 0;
    int horizontal = 0;
    int diagonal = 0;
    for (const Board::WordPlacement& placement : candidate.wordPlacements) {
        if (placement.horizontalDirection == 0) {
            ++vertical;
        } else if (placement.verticalDirection == 0) {
            ++horizontal;
        } else {
            ++diagonal;
        }
    }
    // Halves round to even.
    const long quarter = std::lrint(static_cast<float>(candidate.words.size()) / 4);
    return std::min({vertical, horizontal, diagonal}) >= std::max(quarter, 1L);
}

// Falls evenly from 10 retries at width 4 to 5 at width 13, as larger grids get fewer. The integer
// division drops the fraction: width 8 gives 10 - 20 / 9 = 8. The first request is not counted.
int QDBoard::MaxInteractions(int width) {
    constexpr int kOnSmallestGrid = 10;
    constexpr int kOnLargestGrid = 5;
    constexpr int kSmallestSide = 4;
    constexpr int kLargestSide = 13;
    return kOnSmallestGrid -
           (width - kSmallestSide) * (kOnSmallestGrid - kOnLargestGrid) / (kLargestSide - kSmallestSide);
}

const QDWord* QDBoard::FindWord(std::string_view boardWord) const {
    const auto list = words.find(ShownLanguage());
    if (list == words.end()) return nullptr;
    for (const auto& word : list->second) {
        // Compares grid forms, because the board's words have lost the hyphens and blanks that the
        // list still has.
        if (Board::GridForm(word->GetWord(list->first)) == boardWord) return word.get();
    }
    return nullptr;
}

std::string QDBoard::GetWord(std::string_view boardWord) const {
    const QDWord* word = FindWord(boardWord);
    return word ? word->GetWord(ShownLanguage()) : kUnknownWord;
}

std::string QDBoard::GetFirebaseWord(std::string_view boardWord) const {
    const QDWord* word = FindWord(boardWord);
    // Uses the English text whatever language is shown, so one word gives the same name in every
    // language.
    return word ? word->ID + "_" + word->GetWord(kEnglish) : kUnknownWord;
}

int QDBoard::GetFirebaseDifficulty() const {
    constexpr std::array kTags{Macros::DIFFICULTY_BEGINNER, Macros::DIFFICULTY_EASY,
                               Macros::DIFFICULTY_NORMAL, Macros::DIFFICULTY_HARD};
    // Without a difficulty the loop never runs and the result is 0, as for an unknown tag. The
    // known tags give 1 to 4 by their place in the array.
    for (int index = 0; Difficulty && index < std::ssize(kTags); ++index) {
        if (Difficulty->tag == kTags[index]) return index + 1;
    }
    return 0;
}

}  // namespace quendale
