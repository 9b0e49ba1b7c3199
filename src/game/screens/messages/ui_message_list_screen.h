#pragma once

#include <vector>

#include "game/modes/messages/message_manager.h"
#include "game/navigation/ui_screen.h"
#include "game/screens/messages/ui_message_item.h"
#include "game/screens/messages/ui_sorting_dropdown.h"

namespace quendale {

// A list of messages with its sort chooser. It is made anew at every visit, newest first.
class UIMessageListScreen : public UIDefaultScreen {
public:
    // The content of a scroll view.
    Ref<SceneObject> messagesContainer;
    Ref<UISortingDropdown> dropdown;
    // Stands in for a list without messages.
    Ref<SceneObject> emptyNotice;

protected:
    // `rowTemplate` carries a `UIMessageItem`.
    void Setup(const QDMessages& messages, const ObjectTemplate& rowTemplate, bool areDrafts);

private:
    void OnDropdownChanged(Macros::SORT_TYPE type);
    void Remove(UIMessageItem& item);
    void ShowWhetherEmpty();

    // In the manager's order, which decides between rows that sort alike.
    std::vector<Ref<UIMessageItem>> items;
};

// The messages that the player wrote and saved.
class UIMessageDraftsScreen final : public UIMessageListScreen {
public:
    ObjectTemplate draftMessageTemplate;

    void Show(bool back, bool immediate, Completion callback) override;
};

// The messages that came from outside.
class UIMessageReceivedScreen final : public UIMessageListScreen {
public:
    ObjectTemplate receivedMessageTemplate;

    void Show(bool back, bool immediate, Completion callback) override;
};

}  // namespace quendale
