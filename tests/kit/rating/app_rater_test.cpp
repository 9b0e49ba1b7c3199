/*
 * Checks the rating panel from the choice of stars to the store or the feedback mail, calling the
 * handlers that its buttons would call. Callbacks write to one list of strings, so the tests see
 * both which events were raised and their order. Five stars lead to the store, fewer lead to a
 * form whose text ends up in a mailto link.
 */
#include "kit/rating/app_rater.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/canvas.h"
#include "support/services_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RatingPanel : public ServicesTest {
protected:
    // Builds by code the objects that the rater expects to find in its fields. It is static
    // because it needs nothing from the fixture and is passed to Build while the fixture's own
    // members are still being initialised.
    static void Furnish(AppRater& rater) {
        SceneObject& root = rater.Object();
        root.Add<Canvas>();
        rater._BackgroundBlock = root.AddChildWith<PointerTarget>();
        rater._Panels = {{AppRaterState::InAppRate, root.AddChild("stars")},
                         {AppRaterState::Feedback, root.AddChild("form")}};
        for (int number = 1; number <= 5; ++number) rater._Stars.Add(number, root.AddChildWith<Image>());
        rater._SendRateBtn = root.AddChildWith<Button>();
        SceneObject& field = rater._Panels[AppRaterState::Feedback]->AddChild("field");
        rater._Feedback = field.Add<InputField>();
        rater._Feedback->label = field.AddChildWith<Label>();
    }

    void Show() {
        rater.Show(Root(), {.onStarsGiven = [this](int stars) { heard.push_back(std::to_string(stars)); },
                            .onClosed = [this] { heard.emplace_back("closed"); },
                            .onFeedbackSent = [this] { heard.emplace_back("feedback"); },
                            .onOpenStore = [this] { heard.emplace_back("store"); }});
    }

    void Rate(int stars) {
        rater.OnStarButtonClicked(stars);
        rater.OnSendRate();
    }

    // Draws the row as text, a star for each enabled image and a dot for each disabled one, so a
    // choice of 2 reads "**...".
    std::string Stars() const {
        std::string row;
        for (const auto& [number, star] : rater._Stars) row += star->IsEnabled() ? '*' : '.';
        return row;
    }

    SceneObject& Panel(AppRaterState state) { return *rater._Panels[state]; }

    AppRater& rater = Build<AppRater>(Furnish);
    std::vector<std::string> heard;
};

TEST_F(RatingPanel, StarsMustBeChosenAnewAtEachVisit) {
    Show();
    // Each valid choice replaces the one before, so 2 wins over 3 and 5. The numbers 6 and -1 lie
    // outside 1 to 5 and change nothing.
    for (const int number : {3, 5, 2, 6, -1}) rater.OnStarButtonClicked(number);
    EXPECT_EQ(Stars(), "**...");
    EXPECT_TRUE(rater._SendRateBtn->IsInteractable());
    rater.OnCloseButtonClicked();

    // The panel is opened again while its exit is still under way. The full second after that
    // gives the old exit time to end, and it must not hide the panel that is back.
    Wait(0.2);
    Show();
    Wait(1);
    EXPECT_EQ(Stars(), ".....");
    EXPECT_FALSE(rater._SendRateBtn->IsInteractable());
    EXPECT_TRUE(Panel(AppRaterState::InAppRate).IsActive()) << "the interrupted exit must not put it away";
    rater.OnCloseButtonClicked();
    EXPECT_THAT(heard, ElementsAre("closed", "closed"));
}

TEST_F(RatingPanel, FiveStarsLeadToTheStoreOnceHoweverOftenThePlayerTaps) {
    Show();
    EXPECT_TRUE(rater._BackgroundBlock->IsEnabled());
    Rate(5);
    // The second rating and the close button come after the visit is over and add nothing to the
    // list. The store is reported before the number of stars.
    Rate(5);
    rater.OnCloseButtonClicked();
    EXPECT_THAT(heard, ElementsAre("store", "5"));
    EXPECT_FALSE(rater._BackgroundBlock->IsEnabled());
}

TEST_F(RatingPanel, FewerStarsLeadToAMailThatTheTextCannotBreakOutOf) {
    product->supportAddress = "help@example.com";
    device->applicationVersion = "1.2";
    Show();
    Rate(4);
    // A second is enough for the stars panel to be switched off and the form to reach its resting
    // place.
    Wait(1);
    EXPECT_FALSE(Panel(AppRaterState::InAppRate).IsActive());
    EXPECT_EQ(Panel(AppRaterState::Feedback).Transform().AnchoredPosition(), Vec2{});

    // With no text in the field nothing is opened and nothing is reported, and the form stays
    // usable for the next try.
    rater.OnSendFeedback();
    EXPECT_THAT(Journal({{"service", "url"}}), IsEmpty());
    // A raw & would end the body and start a cc field in the mail, so it has to arrive as %26 and
    // the = as %3D. The é becomes its two UTF-8 bytes, %C3%A9.
    rater._Feedback->SetText("é &cc=x");
    rater.OnSendFeedback();
    // Sending twice opens one mail and reports the feedback once.
    rater.OnSendFeedback();
    EXPECT_THAT(heard, ElementsAre("4", "feedback"));
    EXPECT_EQ(
        Journal({{"service", "url"}}).at(0)["name"],
        "mailto:help@example.com?subject=Feedback%20Quendale%20%20Platform%3A%20Linux%20%20Version%3A%201.2"
        "&body=%C3%A9%20%26cc%3Dx");
}

TEST(SmartEscapeURL, EscapesThePairsOfTheQueryAndDropsTheRest) {
    // An address without a question mark stays as it is. In the second case d has no = and is
    // dropped, while the & after the first pair remains. In the third, a=1=2 has one = too many,
    // the key k+ is escaped like a value, and all that follows the second question mark goes.
    const std::pair<const char*, const char*> cases[] = {
        {"x/a b", "x/a b"}, {"x?a=b c&d", "x?a=b%20c&"}, {"x?a=1=2&k+=é?rest", "x?k%2B=%C3%A9"}};
    for (const auto& [url, escaped] : cases) EXPECT_EQ(AppRater::SmartEscapeURL(url), escaped);
}

}  // namespace
}  // namespace quendale
