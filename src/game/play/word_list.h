#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/layout_group.h"
#include "game/play/word_list_item.h"
#include "game/puzzle/qd_board.h"
#include "game/puzzle/qd_message.h"
#include "kit/essentials/object_pool.h"

namespace quendale {

// Tells the player what to look for: the board's words in alphabetical order, or the text of a secret message
// with the unfound words masked.
class WordList : public Component {
public:
    // The parent of the items.
    Ref<SceneObject> wordListContainer;
    // Only for a container that lays its items out in cells, which the list then sizes for each board.
    Ref<GridLayoutGroup> gridLayout;
    ObjectTemplate wordListItemTemplate;
    // One of the two shows at a time.
    Ref<SceneObject> wordsContainer;
    Ref<SceneObject> messageContainer;
    Ref<Label> messageText;

    // Once, when the fields above are filled.
    void Initialize();
    // For a description that has its board. Without a message the words are listed.
    void Setup(const QDBoard& description, std::shared_ptr<const QDMessage> secret);
    void SetWordFound(const std::string& word);
    void Clear();

private:
    void SetupNormal(const QDBoard& description);
    void CreateWordListItem(const std::string& word, const std::string& shown);
    void SizeCells(const std::vector<std::string>& words) const;
    void SetupMessage(const Board& board);
    void UpdateMessageText() const { messageText->SetText(message->GetMaskedMessage(hiddenWords)); }

    std::optional<ObjectPool> wordListItemPool;
    std::map<std::string, Ref<WordListItem>> wordListItems;
    std::shared_ptr<const QDMessage> message;
    std::vector<std::string> hiddenWords;
};

}  // namespace quendale
