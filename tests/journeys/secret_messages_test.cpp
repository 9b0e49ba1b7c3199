/*
 * Follows secret messages from the composer to the solved board, by taps, keys and typed text
 * alone. The helpers build on one another, and those that open or close something wait until it
 * has happened, so the next step finds the screen it expects. Results are read from what the
 * screens show, and the game is restarted where something must have been stored.
 */
#include <gmock/gmock.h>

#include "support/game/board_moves.h"
#include "support/game/game_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;

class SecretMessages : public GameTest {
protected:
    void StartInComposer() {
        Start();
        Enter("messageButton", "MESSAGE");
        Enter("createButton", "MESSAGE_CREATE");
    }

    void Write(const std::string& field, std::string_view text) {
        Tap(field);
        Press(Key::End);
        // Called again and again by `WaitUntil`, with one Backspace for each call that still finds
        // text. The placeholder is the sign of an empty field, so one that is empty from the start
        // gets no key at all.
        const auto emptied = [&] {
            if (Sees(field + "/*/placeholder")) return true;
            Press(Key::Backspace);
            return false;
        };
        WaitUntil(emptied, kUsualPatience, field + " to empty");
        Type(text);
    }

    void Save() {
        Tap("saveButton");
        WaitForPopup("MESSAGE");
        Tap("UIMessagePopUp/*/button");
        // Returns with the popup gone, so that it is not in the way of the next tap.
        WaitForPopup("");
    }

    void SaveAnother(std::string_view subject, std::string_view text) {
        // Leaving and entering the composer again begins a new message; a second save within one
        // visit would replace the first.
        Enter("backButton", "MESSAGE");
        Enter("createButton", "MESSAGE_CREATE");
        EXPECT_EQ(TextOf("messageLength"), "0/80");
        Write("subjectInputField", subject);
        Write("messageInputField", text);
        Save();
    }

    std::string TakeToast() {
        // Read before the tap that sends the toast away.
        std::string text = Toast();
        Tap("UIMessagePanel/*/backgroundButton");
        Wait(0.5);
        return text;
    }

    // The lowest in the list.
    void DeleteLast(std::string_view answer) {
        Tap("deleteButton");
        Tap(answer);
        WaitForPopup("");
    }
};

TEST_F(SecretMessages, AreComposedTestedSavedSortedAndDeletedAcrossRestarts) {
    // Fixes the date that the drafts list shows further down.
    startTime = *ParseIsoTime("2026-03-07T10:00:00");
    StartInComposer();
    Type("Crème | brûlée");
    Write("subjectInputField", "Été | 1");
    // Limits count characters and not bytes: the seven of "Été | 1" take nine bytes in UTF-8, and
    // the fourteen of "Crème | brûlée" seventeen.
    EXPECT_EQ(TextOf("subjectLength"), "7/20");
    EXPECT_EQ(TextOf("messageLength"), "14/80");

    // Kept to show that solving one's own draft as a test pays nothing; the count of games won is
    // checked for the same reason.
    const std::string coins = TextOf("coinsText");
    Tap("testButton");
    SolveBoard(Game(), {"CRÈME", "BRÛLÉE"});
    // The tested draft leaves its board after two seconds.
    Wait(1.9);
    EXPECT_EQ(Screen(), "GAME");
    // Together with the wait before it, this pins the return to between 1.9 and 2.1 seconds.
    WaitForScreen("MESSAGE_CREATE", 0.2);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(TextOf("coinsText"), coins);
    EXPECT_EQ(AllTime()._TotalGamesWon, 0);

    // The second save of a visit replaces the first.
    Save();
    Tap("messageInputField");
    Press(Key::End);
    Type("!");
    Save();
    SaveAnother("Zoo", "see the lions");
    SaveAnother("apples", "pick some");

    Restart();
    Enter("messageButton", "MESSAGE");
    Enter("draftsButton", "MESSAGE_DRAFTS");
    // Newest first, and the message that was saved twice appears once, with its later text.
    EXPECT_THAT(TextsOf("messageSolvedText"), ElementsAre("PICK SOME", "SEE THE LIONS", "CRÈME | BRÛLÉE!"));
    EXPECT_EQ(TextOf("dateText"), "07 / March / 2026");
    Tap("optionButton");
    Tap("wordToggle");
    // Sorted as a reader would and not by code: there "Zoo" would come before "apples", and "Été"
    // last.
    EXPECT_THAT(TextsOf("subjectText"), ElementsAre("apples", "Été | 1", "Zoo"));

    // The first answer declines and the second agrees, so two calls remove just one message,
    // "Zoo".
    DeleteLast("negativeButton");
    DeleteLast("positiveButton");
    Tap("timeToggle");
    EXPECT_THAT(TextsOf("subjectText"), ElementsAre("Été | 1", "apples"));

    Restart();
    Enter("messageButton", "MESSAGE");
    Enter("draftsButton", "MESSAGE_DRAFTS");
    // The deletion outlived the restart. The list is back to newest first, though it was left the
    // other way round.
    EXPECT_THAT(TextsOf("subjectText"), ElementsAre("apples", "Été | 1"));
    DeleteLast("positiveButton");
    EXPECT_FALSE(Sees("emptyText"));
    DeleteLast("positiveButton");
    EXPECT_TRUE(Sees("emptyText"));
}

TEST_F(SecretMessages, TheComposerKeepsToItsLimitsAndSaysWhyAPhraseCannotBeHidden) {
    StartInComposer();
    Tap("saveButton");
    Wait(1);
    // Saving an empty message does nothing: neither a popup nor a toast appears.
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(Sees("UIMessagePanel/*/text"));

    const std::vector<std::pair<std::string, std::string>> cases{
        {"to be", "more than 2 letters"},
        {"a!?", "Punctuation"},
        {"2026", "Numbers"},
        {"  ", "Add a word of up to 13"},
        {std::string(90, 'w'), "can have up to 13"},
    };
    // The last phrase stays in the field after the loop. Of its 90 letters 80 are kept, which is
    // the "80/80" checked at the end.
    for (const auto& [phrase, complaint] : cases) {
        Write("messageInputField", phrase);
        Tap("testButton");
        EXPECT_THAT(TakeToast(), testing::HasSubstr(complaint));
    }
    Write("subjectInputField", std::string(30, 's'));
    EXPECT_EQ(TextOf("subjectLength"), "20/20");
    EXPECT_EQ(TextOf("messageLength"), "80/80");
}

TEST_F(SecretMessages, SendingSaysThatNoLinkCouldBeMade) {
    StartInComposer();
    Type("hello there");
    Tap("sendButton");
    EXPECT_EQ(TakeToast(), "ERROR CREATING DYNAMIC LINK");
    // The toast alone would not show that nothing was handed on for sharing, so the journal is
    // checked too.
    EXPECT_THAT(Journal({{"service", "share"}}), testing::IsEmpty());
}

TEST_F(SecretMessages, AStoredMessageIsPlayedAfterAChangeOfLanguage) {
    startTime = *ParseIsoTime("2026-03-07T10:00:00");
    StartInComposer();
    Type("quick fox");
    Save();
    Enter("backButton", "MESSAGE");
    Enter("backButton", "MAIN");
    Enter("settingsButton", "SETTINGS");
    ScrollTo("languageButton");
    Tap("languageButton");
    TapText("Deutsch");
    Tap("cancelButton");
    WaitForPopup("");

    Enter("backButton", "MAIN");
    // The date follows the new language, while the hidden words stay as they were written.
    PlayFirstDraft("07 / März / 2026", {"QUICK", "FOX"});
}

TEST_F(SecretMessages, TheHiddenTestTextLaunchesASpaceshipThatIsInNobodysWay) {
    // Looks the object up afresh each time, as it is expected to vanish during the test.
    const auto inFlight = [] { return World::Current().FindObject("spaceship") != nullptr; };
    StartInComposer();
    Type("=>");
    Tap("testButton");
    // The toast can be read and tapped away while the ship is under way, and the ship then
    // outlasts the change of screen.
    TakeToast();
    Enter("backButton", "MESSAGE");
    EXPECT_TRUE(inFlight());
    WaitUntil([&] { return !inFlight(); });
}

}  // namespace
}  // namespace quendale
