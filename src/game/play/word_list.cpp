/*
 * Shows a board either as pooled word items or as one masked message, and Setup picks between them
 * by whether a secret was passed. Initialize has to run first, since Setup and Clear use the pool
 * that it creates. From then on `message` decides the mode: SetWordFound unmasks a word in the
 * text, or marks the item kept under the board's spelling of that word.
 */
#include "game/play/word_list.h"

#include <algorithm>
#include <utility>

#include "kit/analytics/analytics_manager.h"
#include "kit/localization/localization_manager.h"
#include "platform/console.h"
#include "platform/culture.h"
#include "platform/printable.h"
#include "platform/utf8.h"

namespace quendale {

void WordList::Initialize() {
    constexpr int kItemsUpFront = 10;
    wordListItemPool.emplace(wordListItemTemplate, kItemsUpFront, *wordListContainer);
}

void WordList::Setup(const QDBoard& description, std::shared_ptr<const QDMessage> secret) {
    message = std::move(secret);
    wordsContainer->SetActive(!message);
    messageContainer->SetActive(message != nullptr);
    // Runs in both modes, so that no items of the last board stay out of the pool when a message
    // follows.
    Clear();
    message ? SetupMessage(*description.GetBoard()) : SetupNormal(description);
}

void WordList::SetWordFound(const std::string& word) {
    if (message) {
        // A word that is not hidden, or was revealed before, erases nothing and leaves the text
        // alone.
        if (std::erase(hiddenWords, word) > 0) UpdateMessageText();
    } else if (const auto item = wordListItems.find(word); item != wordListItems.end()) {
        item->second->SetWordFound();
    } else {
        console::Error("[WordList] Word does not exist in the word list: {}", ForLog(word));
    }
}

void WordList::Clear() {
    wordListItemPool->ReturnAllObjectsToPool();
    wordListItems.clear();
}

void WordList::SetupNormal(const QDBoard& description) {
    // Sorted as a copy, so the board keeps its own order.
    std::vector<std::string> words = description.GetBoard()->words;
    std::ranges::sort(words, [culture = CurrentCulture()](const auto& a, const auto& b) {
        return culture.Compare(a, b) < 0;
    });
    for (const std::string& word : words) CreateWordListItem(word, description.GetWord(word));
    // SizeCells needs at least one word: with none it would divide by a row count of zero.
    if (gridLayout && !words.empty()) SizeCells(words);
}

void WordList::CreateWordListItem(const std::string& word, const std::string& shown) {
    // Checked before an item is taken from the pool, so a repeated word keeps its first item and
    // shows once.
    if (wordListItems.contains(word)) {
        console::Warning("[WordList] Board contains duplicate words. Word: {}", ForLog(word));
        Kestrakit::Analytics::AnalyticsManager::CrashLog("REPEATED WORD: " + word);
        return;
    }
    auto& item = wordListItemPool->GetObject<WordListItem>();
    item.Object().BringToFront();
    item.Setup(shown);
    wordListItems.emplace(word, item);
}

// A few words share the width in up to three columns. Many run on in three rows, as wide as the longest
// needs.
void WordList::SizeCells(const std::vector<std::string>& words) const {
    constexpr int kLines = 3;
    constexpr int kMany = 10;
    constexpr float kBaseWidth = 186;
    constexpr float kLetterWidth = 18;
    constexpr float kCellHeight = 50;

    const int count = static_cast<int>(words.size());
    GridLayout layout = gridLayout->Layout();
    if (count < kMany) {
        // Here `count` is the number of rows. Both divisions round up: 4 words give 2 rows of 2
        // columns, and 7 words give 3 rows of 3.
        layout.count = (count + kLines - 1) / kLines;
        const int columns = (count + layout.count - 1) / layout.count;
        const float room = gridLayout->Object().Parent()->Transform().Size().x - layout.padding.Total().x;
        // The gaps between columns come off first: 620 of room with 3 columns and a spacing of 10
        // leaves cells 200 wide.
        layout.cellSize = {(room - (columns - 1) * layout.spacing.x) / columns, kCellHeight};
    } else {
        layout.count = kLines;
        // A longest word of 12 letters gives 186 + 18 * 12 = 402.
        layout.cellSize = {
            kBaseWidth + kLetterWidth * utf8::Length(std::ranges::max(words, {}, utf8::Length)), kCellHeight};
    }
    gridLayout->SetLayout(layout);
}

// A word that found no place on the board could never be revealed, so it is not hidden.
void WordList::SetupMessage(const Board& board) {
    hiddenWords = message->GetProcessedWords();
    std::erase_if(hiddenWords, [&](const std::string& word) { return !board.FindPlacement(word); });
    UpdateMessageText();
}

}  // namespace quendale
