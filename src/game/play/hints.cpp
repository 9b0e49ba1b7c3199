#include "game/play/hints.h"

#include <concepts>
#include <functional>
#include <vector>

#include "game/config/analytics_manager.h"
#include "game/config/sound_manager.h"
#include "game/play/coin_offer.h"
#include "game/wallet/coins_manager.h"

namespace quendale {
namespace {

using FirebaseMacros::GAME_ACTION;

constexpr int kBombWords = 3;
constexpr double kSlowBombInterval = 0.75;

void Charge(bool helped, std::invocable<CoinsManager&> auto pay, int& timesUsed) {
    if (!helped) return console::Info("Hint Unavailable");
    std::invoke(pay, CoinsManager::Instance());
    ++timesUsed;
}

}  // namespace

void Hints::Use(std::string_view type) {
    auto& wallet = CoinsManager::Instance();
    if (type == Macros::HINT_LETTER) {
        if (!wallet.CanUseHintLetter()) return OfferCoins();
        Charge(HintLetter(), &CoinsManager::UseHintLetter, record.hintLetter);
    } else if (type == Macros::HINT_BOMB) {
        if (!wallet.CanUseHintBomb()) return OfferCoins();
        // Words count only while the game is played, and it is played only while there are words left.
        if (!game.TakesWords()) return;
        // Paid and counted first, because the bomb may win the game.
        Charge(true, &CoinsManager::UseHintBomb, record.hintBomb);
        HintBomb();
    } else if (type == Macros::HINT_FAN) {
        if (!wallet.CanUseHintFan()) return OfferCoins();
        Charge(HintFan(), &CoinsManager::UseHintFan, record.hintFan);
    }
    SoundManager::Instance().Play(SOUND_ID::HINT);
}

bool Hints::HintLetter() {
    std::vector<Board::WordPlacement> open = board.wordPlacements;
    std::erase_if(open, [this](const Board::WordPlacement& each) {
        return board.foundWords.contains(each.word) || board.highlightedWords.contains(each.word);
    });
    if (open.empty()) return false;

    const Board::WordPlacement& chosen = Random().Pick(open);
    board.highlightedWords.insert(chosen.word);
    game.characterGrid->ShowLetterHint(chosen.startingPosition.col, chosen.startingPosition.row);
    Log(GAME_ACTION::HINT_LETTER);
    return true;
}

bool Hints::HintBomb() {
    for (int word = 0; word < kBombWords; ++word) HintWord();
    Log(GAME_ACTION::HINT_BOMB);
    return true;
}

Routine Hints::HintBomb_routine(Hints hints) {
    const int number = hints.game.GameNumber();
    for (int word = 0; word < kBombWords && hints.game.GameNumber() == number; ++word) {
        hints.HintWord();
        co_await Seconds(kSlowBombInterval);
    }
}

bool Hints::HintWord() {
    std::vector<std::string> open = board.words;
    std::erase_if(open, [this](const std::string& word) { return board.foundWords.contains(word); });
    if (open.empty() || !game.TakesWords()) return false;
    const auto found = game.OnWordSelected(Random().Pick(open));
    if (found) game.characterGrid->ShowWordHint(*found);
    return found.has_value();
}

bool Hints::HintFan() {
    std::vector<Position> cells;
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.cols; ++column) {
            if (!board.boardUtility[row][column]) cells.push_back({row, column});
        }
    }
    if (cells.empty()) return false;

    const auto count = [&] { return static_cast<int>(cells.size()); };
    const int remove = count() - Random().Range(1, count()) + 1;
    console::Info("Will Remove ({}) letters", remove);
    while (count() > remove) cells.erase(cells.begin() + Random().Range(0, count()));

    // At once, so that a second fan is not sold the letters that are still flying.
    for (const Position cell : cells) board.boardUtility[cell.row][cell.col] = true;
    game.characterGrid->ShowFanHint(cells);
    Log(GAME_ACTION::HINT_FAN);
    return true;
}

void Hints::Log(GAME_ACTION action) const {
    GameAnalytics().LogGameAction(game.ActiveGameMode(), game.Difficulty(), action);
}

}  // namespace quendale
