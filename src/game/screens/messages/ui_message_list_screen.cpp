/*
 * Fills the lists of drafts and received messages and keeps their rows in order. Each Show hands
 * the manager's messages and a row template to Setup, which rebuilds the rows and then sets the
 * dropdown to date. That call comes straight back through OnDropdownChanged, which does the
 * sorting. When a row reports its deletion, Remove takes it out of `items` and out of the scene.
 */
#include "game/screens/messages/ui_message_list_screen.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/ui/scroll_view.h"
#include "game/config/analytics_manager.h"
#include "kit/localization/localization_manager.h"

namespace quendale {
namespace {

using Macros::SORT_TYPE;

bool ComesBefore(const QDMessage& left, const QDMessage& right, SORT_TYPE order, const Culture& culture) {
    // The greater timestamp wins, which puts the newest first: 200 comes before 100.
    if (order == SORT_TYPE::DATE) return left.GetTimestamp() > right.GetTimestamp();
    if (order == SORT_TYPE::WORD) return culture.Compare(left.GetSubject(), right.GetSubject()) < 0;
    // An unsolved message has a negative time, so one key serves both remaining orders.
    return left.GetSolutionTime() < right.GetSolutionTime();
}

}  // namespace

void UIMessageListScreen::Setup(const QDMessages& messages, const ObjectTemplate& rowTemplate,
                                bool areDrafts) {
    // The old rows go at once, so they never share the container with the new ones.
    messagesContainer->DestroyChildrenNow();
    items.clear();
    for (const auto& message : messages) {
        auto& item = messagesContainer->Instantiate<UIMessageItem>(rowTemplate);
        item.Setup(message, areDrafts);
        item.OnDeleted.Subscribe(*this, &UIMessageListScreen::Remove);
        items.emplace_back(item);
    }
    // The callback must be in place and `items` filled before the next line, because
    // SetSortingType calls it immediately.
    dropdown->OnSortingChanged = std::bind_front(&UIMessageListScreen::OnDropdownChanged, this);
    dropdown->SetSortingType(SORT_TYPE::DATE);
    ShowWhetherEmpty();
}

void UIMessageListScreen::OnDropdownChanged(SORT_TYPE type) {
    const Culture culture = CurrentCulture();
    // A copy is sorted, so `items` keeps the manager's order. Sorting it in place would let one
    // choice affect the ties of the next.
    std::vector sorted = items;
    std::ranges::stable_sort(sorted, [&](const auto& left, const auto& right) {
        return ComesBefore(left->GetMessage(), right->GetMessage(), type, culture);
    });
    // Each call moves a row past all its siblings, so after the whole loop the rows stand in
    // sorted order.
    for (const Ref<UIMessageItem>& item : sorted) item->Object().BringToFront();
    messagesContainer->GetInParents<ScrollView>()->SetNormalizedPosition(1);
}

void UIMessageListScreen::Remove(UIMessageItem& item) {
    // The reference is dropped before the object goes, so a later sort does not meet a dead row.
    // The remaining rows are still in order and need no new sort.
    std::erase(items, Ref(item));
    item.Object().Destroy();
    ShowWhetherEmpty();
}

void UIMessageListScreen::ShowWhetherEmpty() {
    emptyNotice->SetActive(items.empty());
    dropdown->Object().SetActive(!items.empty());
}

void UIMessageDraftsScreen::Show(bool back, bool immediate, Completion callback) {
    UIDefaultScreen::Show(back, immediate, std::move(callback));
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::SECRET_MESSAGE_DRAFTS);
    Setup(MessageManager::Instance().draftsMessages, draftMessageTemplate, true);
}

void UIMessageReceivedScreen::Show(bool back, bool immediate, Completion callback) {
    UIDefaultScreen::Show(back, immediate, std::move(callback));
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::SECRET_MESSAGE_RECEIVED);
    Setup(MessageManager::Instance().receivedMessages, receivedMessageTemplate, false);
}

}  // namespace quendale
