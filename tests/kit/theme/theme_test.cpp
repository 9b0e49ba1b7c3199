/*
 * Spawns a theme manager into a test world and checks that what a theme holds reaches the graphics
 * that carry a ThemeItem. Tests set up a graphic and its item through Themed or Colored, load a
 * theme by name or index, and run Frames() before they read the colour, sprite or font back.
 * Loading also saves the chosen name, which is why a restart or a changed preference can be tested
 * here. The last two tests need no frames, as they work on ThemeData parsed from JSON text.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/theme/theme_item.h"
#include "kit/theme/theme_manager.h"
#include "support/world_test.h"

namespace quendale {
namespace {

using enum ThemeItem::ColorType;
using ThemeType = ThemeItem::ThemeType;

// Expected for both Color_Body and Color_BoardLetter under _LightMode, as kDarkText is under
// _DarkMode. A theme whose text colour changes must change here too.
constexpr Color kLightText = Color::Hex(0x22303C);
constexpr Color kDarkText = Color::Hex(0xEAF0F4);

// The ratio by which accessibility guidelines measure how well text can be read.
double Contrast(Color first, Color second) {
    // Undoes the sRGB curve, so that the weights below apply to amounts of light. Channels are
    // expected in the range 0 to 1.
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto light = [&](Color c) {
        // The added 0.05 keeps the divisor above zero: black gives 0.05 and white 1.05, so their
        // contrast is 21.
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b) + 0.05;
    };
    // One quotient is the inverse of the other, so taking the larger makes the order of the
    // arguments irrelevant and the result at least 1.
    return std::max(light(first) / light(second), light(second) / light(first));
}

class Themes : public WorldTest {
protected:
    // The item is filled in right after it is added, before a frame has run, so the first frame
    // already sees its final settings.
    template <class Shown>
    Shown& Themed(const std::function<void(ThemeItem&)>& fill) {
        auto& graphic = Spawn<Shown>();
        fill(graphic.Object().template Add<ThemeItem>());
        return graphic;
    }

    template <class Shown>
    Shown& Colored(ThemeItem::ColorType type) {
        return Themed<Shown>([type](ThemeItem& item) {
            item.themeType = ThemeType::Color;
            item.colorType = type;
        });
    }

    ThemeManager& themes = Spawn<ThemeManager>();
};

TEST_F(Themes, TheShippedThemesHaveEveryColourAndReadableText) {
    ASSERT_THAT(themes.ThemeNames(), testing::ElementsAre("_DarkMode", "_LightMode"));
    for (const std::string& name : themes.ThemeNames()) {
        SCOPED_TRACE(name);
        const ThemeData* theme = ThemeData::Load(name);
        ASSERT_TRUE(theme);
        // Walks the enumerators by number up to Color_Board, so a colour added after that one is
        // not checked until this bound moves.
        for (int type = 0; type <= static_cast<int>(Color_Board); ++type) {
            // Black is also what a failed font colour lookup returns, so a shipped theme cannot
            // use pure black for one of these colours.
            EXPECT_NE(ThemeItem::ColorOf(*theme, static_cast<ThemeItem::ColorType>(type)), kBlack) << type;
        }
        for (const Color ground : {theme->background, theme->popup}) {
            // 4.5 is the least contrast the guidelines accept for text of normal size.
            EXPECT_GE(Contrast(theme->body, ground), 4.5);
            EXPECT_GE(Contrast(theme->header2, ground), 4.5);
        }
        EXPECT_GE(Contrast(theme->GetFontColor("CommonButtons"), theme->button), 4.5);
    }
}

TEST_F(Themes, OnlyARegisteredThemeIsSavedAndItOutlastsTheRun) {
    // Index 1 is _LightMode, the second name in the list. The unknown name after it is ignored
    // without a warning, because logging is still off.
    themes.LoadTheme(1);
    themes.LoadTheme("Easter");
    EXPECT_THAT(log.Lines(console::Level::Warning), testing::IsEmpty());

    themes.enableLogging = true;
    themes.LoadTheme("Easter");
    // With two themes registered, 2 is the first index past the end and -1 lies before the start;
    // both must be refused.
    themes.LoadTheme(2);
    themes.LoadTheme(-1);
    EXPECT_TRUE(log.Has("[Sorrelpine] [Theme Manager] Attempting to load unregistered theme [Easter]"));
    EXPECT_EQ(log.Count("Attempting to load theme at unregistered index"), 2);

    // None of the refused loads may have replaced the saved name, so the new run still finds
    // _LightMode.
    Restart();
    EXPECT_EQ(ThemeManager::GetCurrentTheme(), "_LightMode");
}

TEST_F(Themes, ASecondRegistryRemovesItself) {
    const Ref<ThemeManager> second = Spawn<ThemeManager>();
    Frames();
    // The reference turns false once its object is gone, while the instance still points to the
    // fixture's manager.
    EXPECT_FALSE(second);
    EXPECT_EQ(ThemeManager::instance->Get(), &themes);
}

TEST_F(Themes, ElementsRestyleWhenTheNameChangesAndHiddenOnesWhenTheyReturn) {
    auto& shown = Colored<Label>(Color_Body);
    auto& hidden = Colored<Label>(Color_BoardLetter);
    Frames();
    EXPECT_EQ(shown.GetColor(), kWhite);

    themes.LoadTheme("_LightMode");
    Frames();
    // The label took the light colour while active, so the later switch to dark has to pass it by
    // and leave a visible difference.
    hidden.Object().SetActive(false);
    themes.LoadTheme("_DarkMode");
    Frames();
    EXPECT_EQ(shown.GetColor(), kDarkText);
    EXPECT_EQ(hidden.GetColor(), kLightText);
    // No frame runs between this and the check: becoming active must restyle the label at once.
    hidden.Object().SetActive(true);
    EXPECT_EQ(hidden.GetColor(), kDarkText);

    // Black set by hand serves as a marker that a restyle would overwrite. Neither loading the
    // same theme again nor a saved name without a theme may touch it.
    shown.SetColor(kBlack);
    themes.LoadTheme("_DarkMode");
    Frames();
    world->GetPreferences().SetString(ThemeManager::kSavedThemeKey, "Lost");
    Frames();
    EXPECT_EQ(shown.GetColor(), kBlack);
}

TEST_F(Themes, AColourKeepsToItsKindOfGraphicUnlessToldOtherwise) {
    themes.LoadTheme("_LightMode");
    auto& image = Colored<Image>(Color_Body);
    auto& label = Colored<Label>(Color_Accent);
    auto& panel = Colored<Image>(Color_Accent);
    auto& icon = Spawn<Image>();
    // The same type had no effect on the image made by Colored; an item added through this call
    // applies it all the same.
    ThemeItem& iconColor = AddThemeColor(icon.Object(), Color_Body);
    Frames();
    EXPECT_EQ(image.GetColor(), kWhite);
    EXPECT_EQ(label.GetColor(), kWhite);
    EXPECT_EQ(panel.GetColor(), CurrentTheme()->accent);
    EXPECT_EQ(icon.GetColor(), kLightText);

    // Takes effect without a frame in between.
    iconColor.SetColorType(Color_Header2);
    EXPECT_EQ(icon.GetColor(), CurrentTheme()->header2);
}

TEST_F(Themes, FontsPanelsAndIconsAreApplied) {
    themes.LoadTheme("_DarkMode");
    const auto tip = [](ThemeItem& item) {
        item.themeType = ThemeType::Icon;
        item.iconType = ThemeItem::IconType::Icon_Tip;
    };
    auto& icon = Themed<Image>(tip);
    // An icon has no meaning for a label, so the item must leave it alone, down to its unset font.
    auto& notAnImage = Themed<Label>(tip);
    auto& label = Themed<Label>([](ThemeItem& item) { item.themeType = ThemeType::LabelFont; });
    auto& panel = Themed<Image>([](ThemeItem& item) {
        item.themeType = ThemeType::Sprite;
        item.spriteType = ThemeItem::SpriteType::Sprite_Popup;
    });
    Frames();
    EXPECT_EQ(icon.GetSprite(), LoadSprite("Icons/tip"));
    EXPECT_EQ(panel.GetSprite(), Sprite::RoundedBox(44));
    EXPECT_EQ(label.Style().font, Font::Default());
    EXPECT_FALSE(notAnImage.Style().font);
}

TEST_F(Themes, OfTwoEntriesWithOneIdLookupsTakeTheFirstAndEditsTheLast) {
    ThemeData theme = ThemeData::Parse(R"({"customFontColors": [{"id": "Ink", "data": "#22303C"}]})");
    // The list goes from one Ink to three, the parsed colour first. Removing drops the last, and
    // replacing renames the second to New, which keeps its default colour. One Ink is left, with
    // the parsed colour.
    theme.AddFontColor("Ink");
    theme.AddFontColor("Ink");
    theme.RemoveFontColor("Ink");
    theme.ReplaceFontColor("Ink", "New");
    EXPECT_EQ(theme.GetFontColor("Ink"), kLightText);
    EXPECT_EQ(theme.GetFontColor("New"), ThemeData::kNewColor);

    theme.RemoveFontColor("Ink");
    // Nothing is left to remove by now, and that must do no harm.
    theme.RemoveFontColor("Ink");
    EXPECT_EQ(theme.GetFontColor("Ink"), kBlack);
}

TEST_F(Themes, AMistakeInAThemeIsRefused) {
    // In turn: no object at the top, a colour that is not in hex, a misspelt key, and a sprite and
    // a font that do not exist.
    for (const char* json :
         {"[]", R"({"colors": {"body": "red"}})", R"({"colors": {"bodi": "#000000"}})",
          R"({"sprites": {"tipSprite": "lost"}})", R"({"fonts": {"bodyFont": "lost.ttf"}})"}) {
        EXPECT_THROW(ThemeData::Parse(json), std::exception) << json;
    }
}

}  // namespace
}  // namespace quendale
