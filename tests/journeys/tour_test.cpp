/*
 * Plays through the game as one visitor per language and proofreads the texts and controls at each
 * stop. The stages share one profile and build on each other, so their order in the test matters:
 * a new player runs out of coins and time, returns with solved levels and past wins, and then wins
 * three games. Inspect is the common step; it also notes the current screen and popup, and the
 * final check compares how many were met with how many ScreenManager holds. A last, separate test
 * checks the proofreader itself on a page of deliberate blemishes.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>

#include "game/config/macros_tables.h"
#include "game/config/settings_manager.h"
#include "game/modes/classic/classic_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/puzzle/qd_data.h"
#include "game/screens/style/buttons.h"
#include "game/wallet/coins_manager.h"
#include "platform/environment.h"
#include "platform/text.h"
#include "platform/utf8.h"
#include "support/game/blemishes.h"
#include "support/game/board_moves.h"
#include "support/game/campaign_test.h"
#include "support/game/past_games.h"
#include "support/loopback/loopback_backend.h"

// The tour doubles as the way to look at the whole game. With TOUR_PICTURES naming a folder it saves a
// picture of each stop there, and TOUR_SIZE ("450x800") and TOUR_THEME ("light" or "dark") then override the
// language's own.
namespace quendale {
namespace {

constexpr Vec2 kPhone{1080, 1920};
constexpr Vec2 kTallPhone{1080, 2340};
constexpr Vec2 kTablet{1536, 2048};
constexpr Vec2 kSmallWindow{450, 800};

// The locale is what the device reports, and the language is what the game should choose from it;
// ArriveAsANewPlayer checks that it does.
struct Visitor {
    std::string language;
    std::string locale;
    Vec2 size;
    bool dark = false;
};

void PrintTo(const Visitor& visitor, std::ostream* out) {
    *out << visitor.locale;
}

// The sizes and themes are spread so that each of the four sizes is met both light and dark. A new
// row should keep that mix.
const std::vector<Visitor> kVisitors{
    {"en", "en-US", kPhone},       {"de", "de-DE", kPhone, true},       {"es", "es-ES", kTallPhone},
    {"fr", "fr-FR", kSmallWindow}, {"it", "it-IT", kTablet, true},      {"nl", "nl-NL", kTallPhone, true},
    {"pl", "pl-PL", kTablet},      {"pt", "pt-PT", kSmallWindow, true}, {"pt-br", "pt-BR", kPhone},
    {"sv", "sv-SE", kTallPhone},   {"tr", "tr-TR", kSmallWindow},
};

constexpr std::string_view kFrame = "menuContainer";
// Inspect compares its root with this name to decide whether to note the popup, so a popup
// inspected under another root does not count as seen.
constexpr std::string_view kPopups = "popupContainer";
constexpr std::string_view kOverlay = "UICheckpointOverlay";
constexpr std::string_view kToast = "UIMessagePanel";
constexpr std::string_view kPlayScreen = "UIGameScreen";

constexpr std::string_view kSecret =
    "Meet me under the old harbour clock at seven, and do come alone. Tell no one!";
// The words of kSecret in capitals, without the two-letter ones: of its sixteen words, ME, AT, DO
// and NO are left out. Keep the two in step when changing the message.
const std::vector<std::string> kSecretWords{"MEET",  "UNDER", "THE",  "OLD",   "HARBOUR", "CLOCK",
                                            "SEVEN", "AND",   "COME", "ALONE", "TELL",    "ONE"};

// The worst that a board's heading and word list can meet: the longest name, and long words only.
std::shared_ptr<QDCategory> WordiestCategory(const std::string& language) {
    constexpr std::size_t kLongWord = 9;
    // Lengths are counted in characters, not bytes, so an accented letter counts once. The names
    // come in the language the game is running in, so the game must be up by now.
    const auto longestNamed = std::ranges::max(
        LevelData().GetCategories(), {}, [](const auto& each) { return utf8::Length(each->GetName()); });
    auto category = std::make_shared<QDCategory>(longestNamed->ID);
    category->AddNameEntry(language, longestNamed->GetName());
    category->SetColor("#3589DB");
    category->LoadImages();
    for (const auto& word : LevelData().GetWords()) {
        const std::size_t letters = utf8::Length(word->GetWord(language));
        // Words of eight or nine letters go in, and shorter or longer ones stay out.
        if (letters == kLongWord || letters == kLongWord - 1) category->AddWord(word);
    }
    return category;
}

class Tour : public CampaignTest, public testing::WithParamInterface<Visitor> {
protected:
    // Runs before the game starts, so that the first launch already finds the locale, the size and
    // the settings. The theme is merely remembered here and applied once the game is up.
    Tour() {
        locale = GetParam().locale;
        size = GetParam().size;
        // "450x800" splits into two sides and becomes {450, 800}. A value that does not split into
        // exactly two is ignored, and the visitor's own size stays.
        if (const auto sides = Split(EnvironmentVariable("TOUR_SIZE"), 'x'); sides.size() == 2)
            size = {std::stof(sides[0]), std::stof(sides[1])};
        // Any value other than "dark" means light.
        if (const std::string theme = EnvironmentVariable("TOUR_THEME"); !theme.empty())
            dark = theme == "dark";
        settings["backend_url"] = backend.Url();
        settings["consent_required"] = true;
    }

    // An expectation rather than an assertion, so one blemish does not end the tour and a single
    // run reports those of later stops too.
    void Proofread(std::string_view root) { EXPECT_THAT(BlemishesIn(root), testing::IsEmpty()); }

    void Inspect(std::string_view stop, std::string_view root) {
        constexpr double kSettlingSeconds = 0.7;
        SCOPED_TRACE(stop);
        // Waits first, so that texts and controls are not judged while they are still moving into
        // place.
        Wait(kSettlingSeconds);
        Proofread(root);
        screensSeen.insert(Screen());
        if (root == kPopups) popupsSeen.insert(Popup());

        const std::filesystem::path pictures = EnvironmentVariable("TOUR_PICTURES");
        if (pictures.empty()) return;
        std::filesystem::create_directories(pictures);
        // The running number comes before the name of the stop, so the pictures of one visitor
        // sort in the order of the walk, starting with 01-consent.
        Shot(pictures / fmt::format("{}-{}x{}-{}-{:02}-{}.png", GetParam().language, size.x, size.y,
                                    dark ? "dark" : "light", ++stops, stop));
    }

    void Visit(std::string_view button, std::string_view stop, std::string_view root = kFrame) {
        Tap(button);
        Inspect(stop, root);
    }

    // Taps without proofreading. It also serves to go forward through a screen that an earlier
    // stage has already inspected.
    void Leave(std::string_view button = "backButton") {
        Tap(button);
        Wait(0.5);
    }

    // Any win may bring one, about a medal or a new level.
    void DismissToast() {
        if (Sees("UIMessagePanel/*/text")) Leave("UIMessagePanel/*/backgroundButton");
    }

    // Page by page, until the wheel moves nothing any more.
    void ProofreadToTheEnd(std::string_view label) {
        constexpr float kPageNotches = 7;
        constexpr int kMostPages = 100;
        int pages = 0;
        // The list of texts starts out empty, so a label that is not on the screen ends the loop
        // at once. If the wheel moves the list twice, the loop runs three times, the last time to
        // find that nothing has changed.
        for (std::vector<std::string> before; before != TextsOf(label); ++pages) {
            // Ends this helper but not the test, which goes on with its next step.
            ASSERT_LT(pages, kMostPages) << label << " scrolls on for ever";
            before = TextsOf(label);
            Game().Wheel(size / 2, kPageNotches);
            Wait(0.4);
            Proofread(kFrame);
        }
    }

    // The first start brings the consent settings, and the next one asks.
    void ArriveAsANewPlayer() {
        Start();
        Quit();
        Launch();
        WaitFor("consentAcceptButton", 10);
        Inspect("consent", "PlaceholderConsentForm");
        Tap("consentAcceptButton");
        WaitForPopup("DAILY_REWARD", 10);
        // The language must follow from the locale alone, as nothing has chosen one by hand. All
        // later stops rely on it.
        ASSERT_EQ(SettingsManager::Instance().language, GetParam().language);
        SettingsManager::Instance().SetDarkMode(dark);
        SettingsManager::Instance().ShowedPushPermission = true;
        Inspect("daily-reward", kPopups);
        Leave("UIDailyRewardPopup/*/closeButton");
        Wait(3);
        Inspect("title", "UITitleScreen");
        Visit("dailyRewardButton", "daily-reward-collected", kPopups);
        Leave("UIDailyRewardPopup/*/closeButton");
    }

    void SeeTheEmptyMessageLists() {
        // Read before the tap, since the tile is gone once its screen has opened.
        const std::string door = TextOf("messageButton");
        Visit("messageButton", "messages");
        EXPECT_EQ(TextOf("sideText"), door) << "the tile and the screen it opens go by one name";
        Visit("receivedButton", "received-empty");
        Leave();
        Visit("draftsButton", "drafts-empty");
        Leave();
        // The first of these two leaves the drafts, the second the message menu.
        Leave();
    }

    void RunOutOfCoinsAndTime() {
        OpenMap();
        Inspect("map-start", "UICampaignScreen");
        StartLevel(1);
        FindNextWord(Game());
        // These two hints use up coins, so that the bomb hint below finds too few and brings its
        // popup.
        Tap("letterHintButton");
        Tap("fanHintButton");
        Wait(2);
        Inspect("board-small", kPlayScreen);
        Visit("bombHintButton", "short-of-coins", kPopups);
        Visit("firtsButton", "video", "PlaceholderVideo");
        Leave("advertCloseButton");
        Visit("pauseButton", "pause", kPopups);
        Visit("initButton", "leave-game", kPopups);
        // Declining keeps the level running, which the wait for its time to run out depends on.
        Leave("negativeButton");
        // In long strides, as there are minutes to sit out.
        for (int stride = 0; stride < 2000 && Popup() != "MESSAGE_OPTIONS"; ++stride)
            Game().GetWorld().Tick(World::kLongestDelta);
        // The loop above stops at this popup or after 2000 strides, so a clock that stands still
        // cannot hang the run.
        Inspect("time-up", kPopups);
    }

    void ReturnAsAVeteran() {
        // The game is closed while the levels and wins are put in place, and the start that
        // follows picks them up. The nine levels also open level 10 for WinATrophy.
        Quit();
        GiveSolvedLevels(9);
        StoreWins(dataFolder.Path(), {{.count = 130, .mode = GAME_MODE::CLASSIC, .categoryID = "1"},
                                      {.count = 32, .categoryID = "2"},
                                      {.count = 12, .mode = GAME_MODE::MESSAGE},
                                      {.count = 3, .mode = GAME_MODE::CLASSIC, .categoryID = "3"}});
        Start();
        Push(R"({"data": {"COINS": "987654"}})");
        WaitForPopup("REWARDED_COINS");
        Inspect("gift", kPopups);
        Leave("UIRewardCoinsPopUp/*/button");
        Wait(3);
        Inspect("title-veteran", "UITitleScreen");
    }

    void SeeTheMenus() {
        Visit("coinsButton", "coins");
        Leave();
        Visit("dailyButton", "daily");
        Leave();

        Visit("settingsButton", "settings");
        Visit("languageButton", "language", kPopups);
        // Cancelled, so the rest of the tour stays in the visitor's language.
        Leave("UILanguagePopup/*/cancelButton");
        Leave();

        Visit("playerButton", "progress");
        Visit("classicProgress/button", "mode-progress", kPopups);
        Leave("continueButton");
        TapText(TextsOf("categoryName").front());
        Inspect("category-progress", kPopups);
        Leave("continueButton");
        ProofreadToTheEnd("categoryName");
        Leave();
    }

    void WinATrophy() {
        OpenMap();
        Inspect("map", "UICampaignScreen");
        StartLevel(10);
        SolveBoard(Game());
        WaitFor("trophyLevelText", 10);
        Wait(3);
        Inspect("trophy", kOverlay);
        Tap("close1Button");
        WaitFor("statisticsText", 15);
        Wait(4);
        Inspect("finish", kPopups);
        Visit("UIFinishPopUp/*/shareButton", "share-notice", kToast);
        // Sharing has just brought a toast, which is cleared before the popup beneath it is
        // closed.
        DismissToast();
        Leave("cancelButton");
        Leave();
    }

    // Earning these takes a week, and many more levels.
    void OpenTheChests() {
        for (const auto& [chest, stop] : {std::pair{OVERLAY::CAMPAIGN_CHECKPOINT, "checkpoint"},
                                          std::pair{OVERLAY::DAILY_REWARD, "seventh-day"}}) {
            // The coins are really added, 100 for each of the two chests, and the result is handed
            // to the overlay to show.
            ScreenManager::Instance().ShowOverlay(CoinsManager::Instance().AddCoins(100), chest);
            Inspect(stop, kOverlay);
            Tap("close1Button");
            Wait(3);
        }
    }

    // Words this long do not all find a place on every board.
    void StartAFullBoard() {
        constexpr std::size_t kFullList = 14;
        constexpr int kMostAttempts = 20;
        const auto category = WordiestCategory(GetParam().language);
        // Each attempt starts a fresh game with the same category, until one lists all 14 words as
        // open. After 20 tries the test is marked as failed, but the caller still plays on with
        // the last board.
        for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
            ClassicManager::Instance().StartGame(category, Macros::classicDificulties.back());
            WaitForPlay(Game());
            if (ReadBoard(Game()).openWords.size() == kFullList) return;
        }
        FAIL() << "No board held all its words";
    }

    void PlayAHardClassicBoard() {
        Tap("classicButton");
        WaitForScreen("CLASSIC");
        TapText(TextsOf("categoryUnlockedText").front());
        Inspect("classic", kFrame);
        ProofreadToTheEnd("categoryLockedText");
        // The list has just been scrolled to its end, so this picks its last locked category.
        TapText(TextsOf("categoryLockedText").back());
        Inspect("unlock", kPopups);
        Leave("negativeButton");

        StartAFullBoard();
        for (int found = 0; found < 5; ++found) FindNextWord(Game());
        const BoardOnScreen board = ReadBoard(Game());
        // Finding no such word on the board would throw here rather than draw a wrong stroke.
        const Stroke stroke = board.Find(board.openWords.front()).value();
        Wait(1);
        // The stroke is held down while the board is inspected, so the picture shows five words
        // found and a sixth being marked. It is let go before SolveBoard draws strokes of its own.
        Game().Down(stroke.from);
        Game().Move(stroke.to);
        Inspect("board-hard", kPlayScreen);
        Game().Up(stroke.to);

        SolveBoard(Game());
        WaitForPopup("FINISH");
        Wait(3);
        Inspect("finish-classic", kPopups);
        DismissToast();
        Leave("cancelButton");
        Leave();
    }

    void WriteAMessage() {
        Leave("messageButton");
        Visit("createButton", "composer-empty");
        Type("a!?");
        Visit("testButton", "toast", kToast);
        DismissToast();
        Tap("messageInputField");
        // The cursor must stand behind the text, so that three backspaces clear the three
        // characters typed above before the real message goes in.
        Press(Key::End);
        for (int letter = 0; letter < 3; ++letter) Press(Key::Backspace);
        Type(kSecret);
        Tap("subjectInputField");
        Type("Wednesday’s Mystery!");
        Inspect("composer", kFrame);
        Visit("saveButton", "saved", kPopups);
        Leave("UIMessagePopUp/*/button");
        Leave();
        Leave("draftsButton");
        Visit("optionButton", "drafts");
        Visit("deleteButton", "delete-draft", kPopups);
        // The deletion is declined, so the draft stays.
        Leave("negativeButton");
    }

    // This is the third win of the session, after which the game asks to be rated.
    void SolveAMessageAndRateTheGame() {
        Push(R"({"data": {"MESSAGE": "Happy birthday, dear neighbour"}})");
        // The board that comes up is searched for the words of this second message. The first is
        // not played.
        Push(Json{{"data", {{"MESSAGE", kSecret}}}}.dump());
        WaitForPlay(Game());
        std::vector<std::string> hidden = kSecretWords;
        // Words that found no place on the board are dropped, as they could not be marked. The
        // board is read once for all of them.
        std::erase_if(hidden,
                      [board = ReadBoard(Game())](const std::string& word) { return !board.Find(word); });
        FindWord(Game(), hidden.at(0));
        Inspect("board-message", kPlayScreen);
        // The first word was marked for the picture, so just the remaining ones are passed on.
        SolveBoard(Game(), {hidden.begin() + 1, hidden.end()});

        // The trophy level and the classic board were the first two wins, so this stage has to
        // follow both.
        Visit("starButton3", "rating", "AppRater");
        Visit("_SendRateBtn", "feedback", "AppRater");
        Tap("AppRater/*/closeButton");
        WaitForPopup("FINISH");
        Wait(3);
        Inspect("finish-message", kPopups);
        DismissToast();
        Visit("cancelButton", "received");
    }

    LoopbackBackend backend;
    // Set before the constructor body runs, so that TOUR_THEME can still override it.
    bool dark = GetParam().dark;
    int stops = 0;
    std::set<std::string> screensSeen;
    std::set<std::string> popupsSeen;
};

TEST_P(Tour, FindsEveryScreenAndPopupInGoodOrder) {
    ArriveAsANewPlayer();
    SeeTheEmptyMessageLists();
    RunOutOfCoinsAndTime();

    ReturnAsAVeteran();
    SeeTheMenus();
    WinATrophy();
    OpenTheChests();
    PlayAHardClassicBoard();
    WriteAMessage();
    SolveAMessageAndRateTheGame();

    screensSeen.erase("");
    // The sets hold a screen or popup once however often it is met, and just the numbers are
    // compared. Whoever adds a screen or popup to the game must therefore add a stop for it here.
    EXPECT_EQ(screensSeen.size(), ScreenManager::Instance().screens.size());
    EXPECT_EQ(popupsSeen.size(), ScreenManager::Instance().popups.size());
}

using Proofreading = GameTest;

TEST_F(Proofreading, MarksEachKindOfBlemish) {
    Start();
    // The samples get a parent of their own, so that the rest of the title screen stays out of the
    // findings.
    SceneObject& page = Box(*World::Current().FindObject("UITitleScreen"), "page");
    const auto write = [&](std::string text, Vec2 position) {
        Text(page, "label", {.place = place::Centred({300, 60}, position), .text = std::move(text)});
    };
    write("END_TITLE", {0, 400});
    write("\u65E5", {0, 300});
    write("Far too long a text for so small a box", {0, 200});
    // A box 300 wide centred on 540 reaches from 390 to 690, which must take it over the edge.
    write("Astray", {540, 100});
    write("Under", {});
    // Shifted by 40, this box covers 260 of the 300 units of the one before it.
    write("Over", {40, 0});
    Box(page, "button", {.place = place::Centred({200, 100}, {0, -200})}).Add<Button>().minHitSize = {};
    Frames();

    using testing::HasSubstr;
    // The findings must come in this order and no others may turn up. The two overlapping texts
    // together count as one.
    EXPECT_THAT(BlemishesIn("page"),
                testing::ElementsAre(HasSubstr("key"), HasSubstr("glyph"), HasSubstr("overflows"),
                                     HasSubstr("leaves"), HasSubstr("lies on"), HasSubstr("too small")));
}

INSTANTIATE_TEST_SUITE_P(In, Tour, testing::ValuesIn(kVisitors), [](const auto& test) {
    std::string name = test.param.language;
    // Turns pt-br into pt_br, since test names may not hold hyphens.
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace quendale
