#include "game/play/hints.h"

#include <concepts>
#include <optional>
#include <vector>

#include "game/config/analytics_manager.h"
#include "game/config/sound_manager.h"
#include "game/play/coin_offer.h"
#include "game/play/hint_rules.h"
#include "game/wallet/coins_manager.h"

namespace quendale {
namespace {

using FirebaseMacros::GAME_ACTION;

constexpr int kBombWords = 3;
constexpr double kSlowBombInterval = 0.75;

// Takes the price and counts the hint. The wallet's answer decides, not the look at the balance before it.
bool Charge(int (CoinsManager::*pay)(), int& timesUsed) {
    if ((CoinsManager::Instance().*pay)() == CoinsManager::kNoTransaction) return false;
    ++timesUsed;
    return true;
}

// A hint that found something to do is given only once it is paid for; one that found nothing costs
// nothing. False when the price was refused.
template <class Choice>
bool GiveWhenPaid(const std::optional<Choice>& choice, int (CoinsManager::*pay)(), int& timesUsed,
                  std::invocable<const Choice&> auto give) {
    if (!choice) {
        console::Info("Hint Unavailable");
        return true;
    }
    if (!Charge(pay, timesUsed)) return false;
    give(*choice);
    return true;
}

}  // namespace

void Hints::Use(std::string_view type) {
    auto& wallet = CoinsManager::Instance();
    if (type == Macros::HINT_LETTER) {
        if (!wallet.CanUseHintLetter() ||
            !GiveWhenPaid(ChooseLetter(), &CoinsManager::UseHintLetter, record.hintLetter,
                          [this](const Board::WordPlacement& word) { GiveLetter(word); })) {
            return OfferCoins();
        }
    } else if (type == Macros::HINT_BOMB) {
        if (!wallet.CanUseHintBomb()) return OfferCoins();
        // Words count only while the game is played, and it is played only while there are words left.
        if (!game.TakesWords()) return;
        // Paid and counted first, because the bomb may win the game.
        if (!Charge(&CoinsManager::UseHintBomb, record.hintBomb)) return OfferCoins();
        HintBomb();
    } else if (type == Macros::HINT_FAN) {
        if (!wallet.CanUseHintFan() ||
            !GiveWhenPaid(ChooseFanCells(), &CoinsManager::UseHintFan, record.hintFan,
                          [this](const std::vector<Position>& cells) { GiveFan(cells); })) {
            return OfferCoins();
        }
    }
    SoundManager::Instance().Play(SOUND_ID::HINT);
}

std::optional<Board::WordPlacement> Hints::ChooseLetter() {
    return ChooseLetterHint(board, Random());
}

void Hints::GiveLetter(const Board::WordPlacement& chosen) {
    GiveLetterHint(board, chosen);
    game.characterGrid->ShowLetterHint(chosen.startingPosition.col, chosen.startingPosition.row);
    Log(GAME_ACTION::HINT_LETTER);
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
    if (!game.TakesWords()) return false;
    const std::optional<std::string> chosen = ChooseWordHint(board, Random());
    if (!chosen) return false;
    const auto found = game.OnWordSelected(*chosen);
    if (found) game.characterGrid->ShowWordHint(*found);
    return found.has_value();
}

std::optional<std::vector<Position>> Hints::ChooseFanCells() {
    auto cells = ChooseFanHint(board, Random());
    if (cells) console::Info("Will Remove ({}) letters", cells->size());
    return cells;
}

void Hints::GiveFan(const std::vector<Position>& cells) {
    GiveFanHint(board, cells);
    game.characterGrid->ShowFanHint(cells);
    Log(GAME_ACTION::HINT_FAN);
}

void Hints::Log(GAME_ACTION action) const {
    GameAnalytics().LogGameAction(game.ActiveGameMode(), game.Difficulty(), action);
}

}  // namespace quendale
