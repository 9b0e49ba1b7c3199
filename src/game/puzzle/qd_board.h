#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "game/config/macros_tables.h"
#include "game/puzzle/board_creator.h"
#include "game/puzzle/qd_category.h"

namespace quendale {

struct GridSize {
    int width = 0;
    int height = 0;

    int ShorterSide() const { return std::min(width, height); }
    int LongerSide() const { return std::max(width, height); }

    friend bool operator==(const GridSize&, const GridSize&) = default;
};

// The description of one puzzle, as a game mode hands it to the game: its size, its words and its time limit.
// It has itself generated, and asks again a few times when the words of a board run in too few directions.
class QDBoard : public Tracked {
public:
    // Hears whether there is a new board. It is never called when a newer generation takes over, whichever
    // description that belongs to, or when this description is destroyed first.
    using Completion = std::function<void(bool generated)>;

    void SetGridSize(int side) { SetGridSize(side, side); }
    void SetGridSize(int width, int height) { gridSize = {width, height}; }
    Vec2 GetGridSize() const {
        return {static_cast<float>(gridSize.width), static_cast<float>(gridSize.height)};
    }
    int GetGridSizeWidth() const { return gridSize.width; }
    int GetGridSizeHeight() const { return gridSize.height; }

    void SetWords(std::string language, QDWords list);
    // Replaces all words by a fresh draw from `Category` in that language. Needs the grid size.
    void SetRandomWords(int count, std::string language, RandomSource& random);
    // In the player's language.
    void SetRandomWords(int count);

    // Lays the words out anew in that language, `now` being the world's real time. After a failure the
    // earlier board stays.
    void GenerateBoard(std::string language, double now, Completion onFinished = {});
    // In the player's language.
    void GenerateBoard(Completion onFinished = {});
    // Judges what the generator delivered, which may be null: accepts it, asks again or gives up.
    void OnBoardCreated(std::shared_ptr<Board> candidate, double now);
    void OnBoardCreated(std::shared_ptr<Board> candidate);
    bool IsGenerated() const { return boardGenerated; }
    const std::shared_ptr<Board>& GetBoard() const { return board; }
    void SetBoard(std::shared_ptr<Board> generated);
    // Accepts the board and tells whoever waits for it.
    void FinishGeneratingBoard(std::shared_ptr<Board> generated);

    // Whether about a quarter of the words, or more, run each of the three ways: across, upright and slanted.
    static bool IsAGoodBoard(const Board& candidate);
    // How often a board of this width may be asked for again.
    static int MaxInteractions(int width);

    // A word of the board as it is spelled, with its hyphens and blanks; "-" for any other word.
    std::string GetWord(std::string_view boardWord) const;
    std::string GetFirebaseWord(std::string_view boardWord) const;
    // 1 to 4, or 0 without a known difficulty.
    int GetFirebaseDifficulty() const;

    std::string ID;
    std::shared_ptr<const QDCategory> Category;
    std::optional<BoardDificulty> Difficulty;
    // In seconds; 0 sets no limit.
    float Time = 0;
    int NumberOfWords = 0;

private:
    QDWords PlayableWords(const std::string& language, RandomSource& random) const;
    const QDWord* FindWord(std::string_view boardWord) const;
    std::string ShownLanguage() const { return boardLanguage ? *boardLanguage : SettingsLanguage(); }
    void RequestBoard();
    bool HasUsedBudget(const Board& candidate, double now) const;
    void Report(bool generated);

    ByLanguage<QDWords> words;
    GridSize gridSize;
    bool boardGenerated = false;
    std::shared_ptr<Board> board;
    // The language of the latest generation, which the player may have left since.
    std::optional<std::string> boardLanguage;
    int interaction = 0;
    double requestedAt = 0;
    std::size_t requestedWords = 0;
    Completion boardGeneratedCallback;
};

}  // namespace quendale
