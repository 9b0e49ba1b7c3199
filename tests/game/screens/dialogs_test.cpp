/*
 * Opens the common popups over the resting title screen and checks what they show and which word
 * they answer with. Open clears the last answer and then appends what the popup closes with, so a
 * popup that answered twice would give a doubled word. The same popup object serves one question
 * after another, which is why several tests open it repeatedly and look for settings left from the
 * time before.
 */
#include <gmock/gmock.h>

#include "over_the_title.h"

namespace quendale {
namespace {

using testing::ElementsAre;

class Dialogs : public OverTheTitle {
protected:
    static constexpr Vec2 kBesideThePopup{20, 960};

    void SetUp() override { StartAtRest(); }
};

TEST_F(Dialogs, EachButtonBearsItsLabelAndAnswersItsWord) {
    struct Case {
        POPUPS id;
        PopupInput inData;
        std::string label;
        std::string word;
    };
    // One row for each button, as a tap closes the popup and it has to be opened again. Without a
    // label of its own the button says OK.
    for (const auto& [id, inData, label, word] : std::vector<Case>{
             {POPUPS::MESSAGE, {"Saved", "Fine"}, "Fine", "ok"},
             {POPUPS::MESSAGE, {"Saved"}, "OK", "ok"},
             {POPUPS::MESSAGE_OPTIONS, {"Sure?", "Yes", "No"}, "Yes", "ok"},
             {POPUPS::MESSAGE_OPTIONS, {"Sure?", "Yes", "No"}, "No", "cancel"},
             {POPUPS::MESSAGE_OPTIONS3, {"Which?", "One", "Two", "Three"}, "One", "action1"},
             {POPUPS::MESSAGE_OPTIONS3, {"Which?", "One", "Two", "Three"}, "Two", "action2"},
             {POPUPS::MESSAGE_OPTIONS3, {"Which?", "One", "Two", "Three"}, "Three", "action3"},
         }) {
        Open(id, inData);
        EXPECT_EQ(TextOf("messageText"), std::get<std::string>(inData[0]));
        TapText(label);
        EXPECT_EQ(answer, word);
    }
}

TEST_F(Dialogs, AnAnswerThatThrowsSomethingAwayIsNeverTheMainButton) {
    // Both ways, and back again, as one popup serves every question.
    for (const bool throwsAway : {true, false, true}) {
        SCOPED_TRACE(throwsAway);
        // The fourth value allows closing by a tap on the background, the fifth marks the positive
        // answer as the one that throws something away. Only looks and places change with it:
        // Leave remains the positive button and still answers ok.
        Open(POPUPS::MESSAGE_OPTIONS, {"Leave?", "Leave", "Stay", true, throwsAway});
        Wait(0.5);
        EXPECT_EQ(LooksMain("positiveButton"), !throwsAway);
        EXPECT_EQ(LooksMain("negativeButton"), throwsAway);
        EXPECT_EQ(TextOf("positiveButton"), "Leave");
        EXPECT_LT(Node(throwsAway ? "negativeButton" : "positiveButton").rect.min.y,
                  Node(throwsAway ? "positiveButton" : "negativeButton").rect.min.y)
            << "the main button comes first";
        TapText("Leave");
        EXPECT_EQ(answer, "ok");
    }
    Open(POPUPS::MESSAGE_OPTIONS, {"Leave?", "Leave", "Stay", true, true});
    TapText("Stay");
    EXPECT_EQ(answer, "cancel");
}

TEST_F(Dialogs, AForbiddenBackgroundExitLastsForOneOpening) {
    Open(POPUPS::MESSAGE_OPTIONS, {"Again?", "Yes", "No", false});
    Wait(0.5);
    // Must have no effect: the tap on No that follows needs the popup to be still open.
    TapAt(kBesideThePopup);
    TapText("No");

    // Leaves the fourth value out, so the background must close the popup again; a tap on the
    // message itself must not.
    Open(POPUPS::MESSAGE_OPTIONS, {"Leave?", "Yes", "No"});
    Wait(0.5);
    TapAt(Node("messageText").rect.Centre());
    EXPECT_EQ(Popup(), "MESSAGE_OPTIONS");
    TapAt(kBesideThePopup);
    EXPECT_EQ(Popup(), "");
}

TEST_F(Dialogs, ALongMessageMakesThePopupTallerAroundTheMiddle) {
    std::string story;
    for (int i = 0; i < 12; ++i) story += "Once upon a time. ";
    Open(POPUPS::MESSAGE_OPTIONS, {story});
    Wait(0.5);
    const Rect popup = Manager().GetPopUpById(POPUPS::MESSAGE_OPTIONS)->Transform().WorldRect();
    EXPECT_GT(popup.Height(), 1000);
    // Half the height of the screen, so the popup has grown equally up and down.
    EXPECT_NEAR(popup.Centre().y, 960, 1);
    EXPECT_FALSE(Node("messageText").overflow);
}

TEST_F(Dialogs, RewardedCoinsAreShownOnceHoweverSoonThePopupCloses) {
    Open(POPUPS::REWARDED_COINS, {50, Wallet().AddCoins(50), "A gift"});
    EXPECT_EQ(TextOf("UIRewardCoinsPopUp/*/coinsText"), "50");
    Wait(1);
    Tap("UIRewardCoinsPopUp/*/button");
    Wait(1);
    Open(POPUPS::REWARDED_COINS, {7, Wallet().AddCoins(7)});
    // Closed before the coins could leave the popup, so they are shown without a starting point,
    // but still once.
    Manager().ClosePopup({.canceled = true});
    Wait(2);
    EXPECT_THAT(flights, ElementsAre("+50 from coinsText", "+7 from nowhere"));
}

TEST_F(Dialogs, AToastStaysUntilATapAndMayComeBackWhileItFades) {
    Manager().ShowMessage("First");
    Manager().ShowMessage("Second");
    Wait(10);
    EXPECT_THAT(TextsOf("UIMessagePanel"), ElementsAre("Second"));

    Tap("UIMessagePanel/*/backgroundButton");
    // The tap has started the fading, which must not take the new message away when it ends.
    Manager().ShowMessage("Third");
    Wait(2);
    EXPECT_TRUE(SeesText("Third"));
    Tap("UIMessagePanel/*/backgroundButton");
    Wait(1);
    EXPECT_FALSE(SeesText("Third"));
}

}  // namespace
}  // namespace quendale
