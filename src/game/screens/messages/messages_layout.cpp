/*
 * Builds the object trees of the message menu and the composer, and stores references to the live
 * widgets in the two screen components. Each builder makes its window with MenuWindow and then
 * stacks the content on the window's root, so the order of the calls is the order on screen. The
 * screens subscribe to these widgets when they start, so the references must be set by then. The
 * easter egg is handed over only as a template, and nothing of it exists until the composer asks
 * for it.
 */
#include "game/screens/messages/messages_layout.h"

#include <string>
#include <utility>

#include "game/screens/frame/layers.h"
#include "game/screens/frame/menu_window.h"
#include "game/screens/style/buttons.h"
#include "game/screens/style/logo.h"
#include "game/screens/style/text_field.h"
#include "kit/effects/easter_egg.h"

namespace quendale {
namespace {

constexpr float kEnvelopeSize = 500;
// Smaller than the square of the glyph that lies over it, 380 by 300 inside 500, so the paper
// stays within the icon's box.
constexpr Vec2 kPaperSize{380, 300};
constexpr float kEntryHeight = 192;
constexpr float kSpaceshipSize = 320;

// Letters tumbling out of an envelope.
void AddEmblem(SceneObject& parent) {
    SceneObject& emblem = Box(parent, "emblem", {.height = 500});
    // The four tiles make a fan: x goes from -210 to 210 in steps of about 140, the outer two sit
    // lower than the inner two, and the tilt swings from 18 round to -20.
    LetterTile(emblem, "A", kTileColors[0], {-210, 110}, 18);
    LetterTile(emblem, "?", kTileColors[1], {-72, 170}, 6);
    LetterTile(emblem, "Z", kTileColors[2], {72, 160}, -7);
    LetterTile(emblem, "!", kTileColors[4], {210, 104}, -20);
    // The paper shows through the fold of the glyph.
    SceneObject& envelope =
        Box(emblem, "envelope", {.place = place::Centred(kPaperSize, {0, -96}), .surface = {Role::Card}});
    IconPicture(envelope, Icon::Mail, kEnvelopeSize, Role::Main);
}

Button& Entry(SceneObject& parent, std::string name, Icon icon, Color color, std::string key) {
    Button& button = Pressable(parent, std::move(name), {.height = kEntryHeight, .surface = kCardSurface});
    // The content goes on the face and not on the button's own object, so the row layout below has
    // to be set on the face too.
    SceneObject& face = FaceOf(button);
    LineUp(face, Axis::Horizontal, {.gap = kWideGap, .padding = Insets::Sides(kWideGap)});
    SceneObject& disc =
        Box(face, "disc", {.width = 128, .height = 128, .surface = {color}, .radius = kPillRadius});
    IconPicture(disc, icon, 72, kInkColor);
    // The label takes all the spare width, which pushes the chevron to the far end whatever the
    // length of the translated text.
    Text(face, "label", {.grow = 1, .key = std::move(key), .size = kButtonType, .align = Align::Start});
    IconPicture(face, Icon::ChevronRight, 72, Role::Quiet);
    return button;
}

// The line above a field. Returns its counter.
Label& Caption(SceneObject& parent, std::string key, std::string counterName) {
    SceneObject& row = Row(parent, "caption", {.height = 60, .padding = Insets::Sides(8)});
    Text(row, "label", {.grow = 1, .key = std::move(key), .align = Align::Start});
    // It gets no text key, because UIMessageCreateScreen::LimitAndCount writes its text in code.
    return Text(row, std::move(counterName),
                {.width = 160, .size = kSmallType, .paint = Role::Quiet, .align = Align::End});
}

void BuildEasterEgg(SceneObject& root) {
    // The egg brings a canvas of its own because it is instantiated at the root of the world,
    // outside the composer's window.
    root.Add<Canvas>(static_cast<int>(Layer::EasterEgg));
    root.Add<EasterEgg>().spaceship =
        Picture(root, "spaceship", {.size = kSpaceshipSize, .sprite = LoadSprite("spaceship")}).Object();
}

}  // namespace

UIMessageScreen& BuildMessageScreen(SceneObject& parent) {
    auto& screen = MenuWindow<UIMessageScreen>(parent, SCREENS::MESSAGE, "MESSAGE");
    SceneObject& root = screen.Object();
    LineUp(root, Axis::Vertical, {.gap = kWideGap, .padding = {kMargin, 0, kMargin, kMargin}});

    // This spacer and the one after the last button take up the free height, so the emblem, the
    // intro and the buttons float between them on screens of different heights.
    Spacer(root);
    AddEmblem(root);
    Text(root, "introText",
         {.width = 940, .height = 170, .key = "MESSAGE_INTRO", .paint = Role::Quiet, .wrap = true});
    screen.createButton = Entry(root, "createButton", Icon::Edit, kTileColors[1], "MESSAGE_CREATE");
    screen.receivedButton = Entry(root, "receivedButton", Icon::Inbox, kTileColors[3], "MESSAGE_RECEIVED");
    screen.draftsButton = Entry(root, "draftsButton", Icon::Save, kTileColors[2], "MESSAGE_DRAFTS");
    Spacer(root, 2);
    return screen;
}

// Everything keeps to the top, where a phone's keyboard does not reach.
UIMessageCreateScreen& BuildMessageCreateScreen(SceneObject& parent) {
    auto& screen = MenuWindow<UIMessageCreateScreen>(parent, SCREENS::MESSAGE_CREATE, "MESSAGE_CREATE");
    SceneObject& root = screen.Object();
    LineUp(root, Axis::Vertical, {.gap = kMargin, .padding = Insets::Sides(kMargin)});

    SceneObject& card =
        Column(root, "card", {.surface = kCardSurface, .gap = 16, .padding = Insets::All(40)});
    // The counter belongs to the field made right after it. The screen pairs the two by member, so
    // a swap here would count one field above the other.
    screen.subjectLength = Caption(card, "MESSAGE_SUBJECT", "subjectLength");
    screen.subjectInputField = TextField(card, "subjectInputField", {.hintKey = "MESSAGE_SUBJECT_HINT"});
    Gap(card, 8);
    screen.messageLength = Caption(card, "SECRET_MESSAGE", "messageLength");
    screen.messageInputField = TextField(card, "messageInputField",
                                         {.height = 330,
                                          .hintKey = "MESSAGE_TEXT_HINT",
                                          .lines = InputField::Lines::Wrapped,
                                          .size = kButtonType});
    Text(
        card, "ruleText",
        {.height = 92, .key = "MESSAGE_CREATE_RULE", .size = kSmallType, .paint = Role::Quiet, .wrap = true});

    SceneObject& row = Row(root, "actions", {.gap = kGap});
    // Width 0 with grow 1 on both buttons makes them share the row equally, however long their
    // labels are.
    screen.testButton =
        SoftButton(row, "testButton", {.width = 0, .grow = 1, .icon = Icon::Play, .key = "MESSAGE_TEST"});
    screen.saveButton =
        SoftButton(row, "saveButton", {.width = 0, .grow = 1, .icon = Icon::Save, .key = "MESSAGE_SAVE"});
    screen.sendButton = MainButton(root, "sendButton", {.icon = Icon::Send, .key = "MESSAGE_SEND"});

    // Only a name and a builder function are kept here. OnTestPressed instantiates them, once for
    // each matching press.
    screen.easterEggTemplate = {"EasterEggCanvas", BuildEasterEgg};
    return screen;
}

}  // namespace quendale
