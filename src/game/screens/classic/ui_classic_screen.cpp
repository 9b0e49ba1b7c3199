/*
 * Fills the classic list with cards and shows or hides it. The routine begun at the start polls
 * until the level data has categories, then makes one card for each listed category and a blank
 * one at the end. Showing the screen does not wait for that.
 */
#include "game/screens/classic/ui_classic_screen.h"

#include "engine/ui/scroll_view.h"
#include "game/config/analytics_manager.h"
#include "game/config/remote_config.h"
#include "game/puzzle/qd_data.h"
#include "platform/text.h"

namespace quendale {
namespace {

constexpr double kDataPollSeconds = 1;

std::vector<std::shared_ptr<QDCategory>> ListedCategories() {
    std::string order;
    RemoteConfig::GetRemoteValue(FirebaseMacros::REMOTE_CONFIG_INIT_CATEGORIES_ORDER, order);
    // Without a configured order, the level data's own list is used.
    if (order.empty()) return LevelData().GetCategories();

    std::vector<std::shared_ptr<QDCategory>> listed;
    for (const std::string& id : Split(order, ',')) {
        // Unknown ids are dropped, while a repeated one is listed again: "a,x,a" with an unknown x
        // gives two cards.
        if (auto category = LevelData().GetCategory(id)) listed.push_back(std::move(category));
    }
    return listed;
}

}  // namespace

void UIClassicScreen::Show(bool back, bool immediate, Completion) {
    if (!back) UIClassicItem::CloseOpenDrawers();
    Object().SetActive(true);
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::CLASSIC);
    // Coming back keeps the scroll position; a fresh visit resets it.
    if (!back) scrollContainer->GetInParents<ScrollView>()->SetNormalizedPosition(1);
    AnimateList(true, immediate);
}

void UIClassicScreen::Hide(bool, bool immediate, Completion) {
    UIClassicItem::CloseOpenDrawers();
    AnimateList(false, immediate);
}

void UIClassicScreen::AnimateList(bool shown, bool immediate) {
    if (!animator) return;
    if (immediate) animator->SetTrigger(Macros::ANIMATION_INSTANTON);
    animator->SetBool(Macros::ANIMATION_HIDDEN, shown);
}

Routine UIClassicScreen::CreateCards() {
    while (LevelData().GetCategories().empty()) co_await Seconds(kDataPollSeconds);

    scrollContainer->DestroyChildrenNow();
    for (const std::shared_ptr<QDCategory>& category : ListedCategories()) {
        auto& card = scrollContainer->Instantiate<UIClassicItem>(categoryTemplate);
        // Has to precede `Setup`, which reads the category's icon, color and lock.
        card.SetCategory(category);
        card.Setup();
        items.emplace_back(card);
    }
    // The blank card stays out of `items`, so it does not keep the notice below from showing.
    scrollContainer->Instantiate<UIClassicItem>(categoryTemplate).SetHasEmpty();
    if (emptyNotice) emptyNotice->SetActive(items.empty());
}

}  // namespace quendale
