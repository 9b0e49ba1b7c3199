/*
 * Builds the two message lists, received messages and drafts, from shared parts. Each screen is a
 * menu window that FillList gives a sorting dropdown, a scrolling column and a notice for when
 * there is nothing to list. The rows are not built here: each screen keeps a template that calls
 * BuildRow, and a flag there decides what sets a draft apart from a received message.
 */
#include <string>
#include <utility>

#include "game/config/button_sound.h"
#include "game/navigation/hidden_animator.h"
#include "game/screens/frame/menu_window.h"
#include "game/screens/messages/messages_layout.h"
#include "game/screens/style/buttons.h"

namespace quendale {
namespace {

constexpr float kOutline = 6;
constexpr float kToolSize = 108;
constexpr float kSmallIcon = 44;

// Blend tracks that show an object at one end of a parameter's range.
Track ShownAt(float value, SceneObject& object) {
    // Meant for an end of the range, 0 or 1. With 0 the object is active at 0 and inactive at 1;
    // with 1 it is the other way round. Two objects given opposite ends therefore take turns.
    return {object, Property::Active, {{value, 1}, {1 - value, 0}}};
}

Toggle& SortOption(SceneObject& parent, std::string name, std::string key) {
    // Zero width with equal growth gives the options in a row the same width, however long their
    // labels are.
    SceneObject& option = Box(parent, std::move(name), {.width = 0, .height = kTouchSize, .grow = 1});
    Toggle& toggle = option.Add<Toggle>();
    // Reaches 6 beyond the option on all sides and is added before the fill, which covers its
    // middle and leaves a rim to mark the choice. The radius grows by the same 6, so the two
    // curves run parallel.
    toggle.checkmark = Box(option, "outline",
                           {.place = place::Fill(Insets::All(-kOutline)),
                            .surface = {Role::Main},
                            .radius = kSmallRadius + kOutline});
    AddFill(option, {.surface = kSoftSurface, .radius = kSmallRadius});
    Text(option, "label", {.place = place::Fill(Insets::Sides(16)), .key = std::move(key), .size = 40});
    AddButtonSound(option);
    return toggle;
}

// The choices unfold above the list and push it down, so that the player sees each order take effect.
UISortingDropdown& AddDropdown(SceneObject& parent) {
    SceneObject& root = Column(parent, "dropdown", {.padding = {kMargin, 0, kMargin, 0}});
    auto& dropdown = root.Add<UISortingDropdown>();

    dropdown.optionButton = Pressable(root, "optionButton", {.height = kTouchSize, .surface = kSoftSurface});
    SceneObject& face = FaceOf(*dropdown.optionButton);
    LineUp(face, Axis::Horizontal, {.gap = 16, .padding = Insets::Sides(40)});
    IconPicture(face, Icon::Sort, 56);
    Text(face, "label", {.grow = 1, .key = "SORT_BY", .align = Align::Start});
    dropdown.optionButtonText1 = Text(face, "optionButtonText1");
    dropdown.optionButtonText2 = Text(face, "optionButtonText2");
    SceneObject& chevron = IconPicture(face, Icon::ChevronDown, 64).Object();
    // The open parameter picks which of the two texts stands on the button: the first at 0, the
    // second at 1.
    dropdown.optionButton->Object().Add<Animator>().AddBlend(
        Macros::ANIMATION_OPEN,
        {ShownAt(0, dropdown.optionButtonText1->Object()), ShownAt(1, dropdown.optionButtonText2->Object())});

    // Closed means a height of zero, so the list below moves up against the button.
    SceneObject& drawer = Box(root, "dropdownAnimator", {.height = 0});
    // Tied to the drawer's bottom edge, the options come down with it as it opens. The side
    // padding leaves room for the rim of the first and last option.
    SceneObject& options =
        Row(drawer, "options",
            {.place = place::Bottom(kTouchSize), .gap = kGap, .padding = Insets::Sides(kOutline)});
    dropdown.dateToggle = SortOption(options, "dateToggle", "SORT_DATE");
    dropdown.wordToggle = SortOption(options, "wordToggle", "MESSAGE_SUBJECT");
    dropdown.timeToggle = SortOption(options, "timeToggle", "SORT_TIME");
    dropdown.solvedToggle = SortOption(options, "solvedToggle", "SORT_SOLVED");

    // Open, the drawer is one gap taller than the options, which keeps them clear of the button
    // above. The chevron lies outside the drawer, but its half turn runs on the same animator and
    // so keeps in step.
    dropdown.dropdownAnimator = AddHiddenAnimator(
        drawer, {.entry = {Change(drawer, Property::Height, 0, kTouchSize + kGap),
                           Change(options, Property::Alpha, 0, 1, {.duration = 0.2f, .delay = 0.1f}),
                           Change(chevron, Property::Rotation, 0, 180)}});
    return dropdown;
}

Button& Tool(SceneObject& parent, std::string name, Icon icon) {
    return RoundButton(parent, std::move(name), icon, {.size = kToolSize, .surface = kSoftSurface});
}

// A draft can be shared, and a received message has a time to show.
void BuildRow(SceneObject& root, bool forDraft) {
    // The field for the part a row lacks stays unset: a draft has no solutionTimeText and a
    // received message no shareButton. Code that uses them has to allow for that.
    auto& item = root.Add<UIMessageItem>();
    LineUp(root, Axis::Vertical, {});
    item.messageButton = Pressable(root, "messageButton", {.surface = kCardSurface});
    SceneObject& card = FaceOf(*item.messageButton);
    LineUp(card, Axis::Vertical, {.gap = 16, .padding = {40, 40, 40, kWideGap}});

    item.subjectText = Text(card, "subjectText", {.paint = Role::Main, .align = Align::Start});
    const TextOptions phrase{.size = 48, .align = Align::Start, .wrap = true};
    item.messageSolvedText = Text(card, "messageSolvedText", phrase);
    // Stands in for the solved text until the message is solved: a lock beside a phrase of its
    // own.
    SceneObject& veil = Row(
        card, "unsolvedBackground",
        {.surface = {Role::Background}, .radius = kSmallRadius, .gap = kGap, .padding = Insets::All(kGap)});
    IconPicture(veil, Icon::Lock, 56, Role::Quiet);
    // Zero width and growth let the phrase wrap within what the lock leaves free, instead of
    // asking for the width of its whole text.
    item.messageUnsolvedText =
        Text(Column(veil, "phrase", {.width = 0, .grow = 1}), "messageUnsolvedText", phrase);
    // At 0 the veil shows and at 1 the solved text, never both at either end.
    item.messageButton->Object().Add<Animator>().AddBlend(
        Macros::ANIMATION_SOLVED, {ShownAt(0, veil), ShownAt(1, item.messageSolvedText->Object())});

    SceneObject& footer = Row(card, "footer", {.height = kToolSize, .gap = 12});
    const TextOptions detail{.size = kSmallType, .paint = Role::Quiet, .align = Align::Start};
    IconPicture(footer, Icon::Calendar, kSmallIcon, Role::Quiet);
    item.dateText = Text(footer, "dateText", detail);
    if (!forDraft) {
        Gap(footer, kGap);
        IconPicture(footer, Icon::Timer, kSmallIcon, Role::Quiet);
        item.solutionTimeText = Text(footer, "solutionTimeText", detail);
    }
    // Takes the free width, which pushes the tools to the far end of the footer.
    Spacer(footer);
    // The tools are smaller than a full touch target. The gap makes up the difference, so their
    // centres lie exactly kTouchSize apart.
    SceneObject& tools = Row(footer, "tools", {.gap = kTouchSize - kToolSize});
    if (forDraft) item.shareButton = Tool(tools, "shareButton", Icon::Share);
    item.deleteButton = Tool(tools, "deleteButton", Icon::Delete);
}

// Works on the common base of the two screens, so it sets only what they share; the row template
// is left to the caller.
void FillList(UIMessageListScreen& screen, Icon emptyIcon, std::string emptyKey) {
    SceneObject& root = screen.Object();
    LineUp(root, Axis::Vertical, {.gap = kGap});
    screen.dropdown = AddDropdown(root);
    screen.messagesContainer = ScrollColumn(
        root, "messagesContainer", {.grow = 1, .gap = kWideGap, .padding = {kMargin, 0, kMargin, kMargin}});

    // Placed by its own insets, so that it lies over the list area and does not push the column
    // about.
    screen.emptyNotice = EmptyNotice(root, emptyIcon, std::move(emptyKey),
                                     place::Fill({2 * kMargin, 0, 2 * kMargin, 2 * kHeaderHeight}));
}

}  // namespace

UIMessageReceivedScreen& BuildMessageReceivedScreen(SceneObject& parent) {
    auto& screen = MenuWindow<UIMessageReceivedScreen>(parent, SCREENS::MESSAGE_RECEIVED, "MESSAGE_RECEIVED");
    FillList(screen, Icon::Inbox, "MESSAGE_RECEIVED_EMPTY");
    // The function runs once for each row made from the template, not here.
    screen.receivedMessageTemplate = {"UIMessageItem", [](SceneObject& row) { BuildRow(row, false); }};
    return screen;
}

UIMessageDraftsScreen& BuildMessageDraftsScreen(SceneObject& parent) {
    auto& screen = MenuWindow<UIMessageDraftsScreen>(parent, SCREENS::MESSAGE_DRAFTS, "MESSAGE_DRAFTS");
    FillList(screen, Icon::Save, "MESSAGE_DRAFTS_EMPTY");
    // The template has the same name as the one for received messages, but its rows are built with
    // the share button and without the solution time.
    screen.draftMessageTemplate = {"UIMessageItem", [](SceneObject& row) { BuildRow(row, true); }};
    return screen;
}

}  // namespace quendale
