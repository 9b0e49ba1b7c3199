/*
 * Checks how language files are parsed, how a language is chosen and how texts and fonts reach
 * labels. Apart from the shipped database and the parser, the tests run on a small database of
 * five languages, each with a trait of its own. Labels get their text either directly through
 * SetLocalizedText or through a binder component that follows later language changes.
 */
#include <gmock/gmock.h>

#include "kit/localization/localization_manager.h"
#include "kit/localization/localization_text_ext.h"
#include "kit/localization/localized_label.h"
#include "support/services_test.h"

namespace quendale {
namespace {

class Localization : public ServicesTest {
protected:
    // English is the language that wrong codes fall back on. Turkish tests casing, he is written
    // right to left and names a font set that does not exist, qq names an asset that gives no font
    // set, and sv is disabled. A bundle name that cannot be found can be passed in to test texts
    // without fonts.
    LocalizationManager& Languages(std::string fontBundle = "fonts") {
        return Build<LocalizationManager>([&](LocalizationManager& manager) {
            manager._Database = {
                .Localizations = {{"en", LocalizationData::Parse("@LanguageName = English\n"
                                                                 "PLAY = Play\nWIN = You win {0}\\ncoins")},
                                  {"tr", LocalizationData::Parse("PLAY = Bir daha")},
                                  {"he", LocalizationData::Parse(
                                             "@IsRTL = true\n@FontAssetName = Lost\nPLAY = Od")},
                                  {"qq", LocalizationData::Parse("@FontAssetName = Quicksand-Bold")},
                                  {"sv", LocalizationData::Parse("@IsDisabled = true\nPLAY = Spela")}},
                .FontBundleName = fontBundle,
                .DefaultFontData = "DefaultFonts"};
        });
    }

    // The binder is filled in right after it is added, before the test runs a frame. The label
    // starts with "as built", so a text that was never touched can be told from one that was set
    // to nothing.
    template <class Binder>
    Label& Bound(const std::function<void(Binder&)>& fill) {
        auto& label = Spawn<Label>("as built");
        fill(label.Object().template Add<Binder>());
        return label;
    }
};

TEST_F(Localization, TheShippedDatabaseLoadsByItselfWithItsFont) {
    // No manager is built here, so Instance() has to come up with the shipped database by itself.
    // Adding or removing a shipped language changes the count below.
    LocalizationManager& manager = *LocalizationManager::Instance();
    EXPECT_EQ(manager.GetSupportedLanguages().size(), 11u);
    EXPECT_EQ(Localized("CATEGORY_UNLOCK_CONFIRM", 60), "Unlock this category for 60 coins?");
    EXPECT_THAT(LocalizationManager::CurrentFontData().Fonts.Find(0), testing::Pointee(Font::Default()));

    manager.ChangeLanguage("pt-BR");
    EXPECT_EQ(manager.CurrentLanguageName(), "Português (Brasil)");
    EXPECT_EQ(manager.GetCulture().value().Language(), "pt");
    EXPECT_THAT(log.Lines(console::Level::Warning), testing::IsEmpty());
}

TEST_F(Localization, ALanguageFileHoldsSettingsTextsAndComments) {
    // Only a # at the start of a line makes a comment, and only the first = splits a line, so the
    // later = and # stay in the text. Spaces around the key and carriage returns are removed, and
    // a line without = is logged and skipped.
    const auto data =
        LocalizationData::Parse("# A = no\r\n@IsRTL = true\r\n\r\n  SUM = 1 + 1 = 2 # yes\r\nstray\n");
    EXPECT_TRUE(data.IsRTL);
    EXPECT_EQ(data.Data, (LocalizationDictionaryData{{"SUM", "1 + 1 = 2 # yes"}}));
    EXPECT_TRUE(log.Has("stray"));
}

TEST_F(Localization, EveryCodeButTheVeryOneInUseIsAChange) {
    LocalizationManager& manager = Languages();
    // The steps build on each other. Codes are looked up without regard to case, but compared
    // exactly with the one in use, so EN lands on en again and still counts as a change. Unknown,
    // disabled and absent codes all end at en.
    const struct {
        std::optional<std::string> wanted;
        const char* current;
        int changes;
    } steps[] = {{"en", "en", 0}, {"EN", "en", 1}, {"xx", "en", 1},        {"TR", "tr", 1},
                 {"sv", "en", 1}, {"tr", "tr", 1}, {std::nullopt, "en", 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.wanted.value_or("no code"));
        // Listener and counter live for one step, so each count holds only the notifications of
        // that step.
        Tracked listener;
        int changes = 0;
        manager.RegisterCallback(listener, [&] { ++changes; });
        manager.ChangeLanguage(step.wanted);
        EXPECT_EQ(manager.CurrentLanguageCode(), step.current);
        EXPECT_EQ(changes, step.changes);
    }
}

TEST_F(Localization, AFontSetThatIsMissingOrIsNoneKeepsThePreviousOne) {
    LocalizationManager& manager = Languages();
    // The language changes even though its font set cannot be used; only the fonts stay as they
    // were. Each of the two codes logs one failed load.
    for (const char* code : {"he", "qq"}) {
        manager.ChangeLanguage(code);
        EXPECT_EQ(manager.CurrentLanguageCode(), code);
        EXPECT_THAT(LocalizationManager::CurrentFontData().Fonts.Find(0), testing::Pointee(Font::Default()));
    }
    EXPECT_EQ(log.Count("was not loaded"), 2);
    EXPECT_FALSE(manager.GetCulture());
}

TEST_F(Localization, TextsWorkWithoutAFontBundle) {
    Languages("no such bundle");
    auto& label = Spawn<Label>();
    SetLocalizedText(label, 0, "PLAY");
    EXPECT_EQ(label.Text(), "Play");
}

TEST_F(Localization, ALabelIsSetFromAKeyOrAFinishedText) {
    LocalizationManager& manager = Languages();
    auto& label = Spawn<Label>();
    // GetTextValue returns the raw entry, with its placeholder and with the backslash and n as two
    // characters. Localized fills in the value and turns the pair into a real line break.
    EXPECT_EQ(manager.GetTextValue("WIN"), "You win {0}\\ncoins");
    EXPECT_EQ(Localized("WIN", 5), "You win 5\ncoins");
    EXPECT_EQ(Localized("UNKNOWN"), "");

    // Upper case has to come after the line break is made, otherwise the n of the pair would turn
    // into N and the break would be lost.
    SetLocalizedText(label, 0, "WIN", true, {"5"});
    EXPECT_EQ(label.Text(), "YOU WIN 5\nCOINS");
    EXPECT_EQ(label.Style().font, Font::Default());
    // A text that is not a key is shown as it stands, placeholder included, whereas Localized
    // gives an empty text for an unknown key.
    SetLocalizedText(label, 7, "Level {0}");
    EXPECT_EQ(label.Text(), "Level {0}");
    SetLocalizedText(label, 0, "");
    EXPECT_EQ(label.Text(), "");
    EXPECT_TRUE(log.Has("[GetLocalizationText] key is empty."));

    manager.ChangeLanguage("tr");
    // The key's text follows Turkish casing, where a small i becomes a dotted capital. The literal
    // below is cased without regard to the language and gets the plain I.
    SetLocalizedText(label, 0, "PLAY", true);
    EXPECT_EQ(label.Text(), "BİR DAHA");
    SetLocalizedTextLiteral(label, 0, "Bir", true);
    EXPECT_EQ(label.Text(), "BIR");
}

TEST_F(Localization, BoundLabelsFollowTheLanguageAlsoWhileHidden) {
    LocalizationManager& manager = Languages();
    Label& keyed = Bound<LocalizedLabel>([](auto& binder) { binder.LocalizedKey = "PLAY"; });
    Label& gone = Bound<LocalizedLabel>([](auto&) {});
    Label& keyless = Bound<LocalizationAutoUpdater>([](auto&) {});
    Label& composite = Bound<LocalizationCompositeAutoUpdater>([](auto& binder) {
        binder._KeyList = {"UNKNOWN", "PLAY"};
        binder._Format = "{1} - {0}.";
    });
    Frames();
    EXPECT_EQ(keyed.Text(), "Play");

    // One bound label is hidden and another destroyed before the change: the hidden one must still
    // be updated, and the destroyed one must no longer be reached.
    keyed.Object().SetActive(false);
    gone.Object().Destroy();
    Frames();
    manager.ChangeLanguage("he");
    EXPECT_EQ(keyed.Text(), "Od");
    EXPECT_TRUE(keyed.Style().rightToLeft);
    // The unknown key fills {0} with nothing and PLAY fills {1}, so the format "{1} - {0}." leaves
    // "Od - ." behind.
    EXPECT_EQ(composite.Text(), "Od - .");
    // Without a key a binder looks after the font only and leaves the text alone.
    EXPECT_EQ(keyless.Text(), "as built");
    EXPECT_EQ(keyless.Style().font, Font::Default());
}

TEST_F(Localization, APerPlatformLabelIsSetOnPhonesOnly) {
    Languages();
    // Only the Android key is filled in. On iOS the binder's initial key is used, matches no entry
    // and is shown as it is, and on Linux the label is not touched.
    for (const auto& [platform, expected] : {std::pair{RuntimePlatform::Android, "Play"},
                                             {RuntimePlatform::iOS, "INSERT_IOS_KEY_HERE"},
                                             {RuntimePlatform::Linux, "as built"}}) {
        device->platform = platform;
        Label& label = Bound<LocalizedLabel>([](auto& binder) {
            binder._UniquePlatform = true;
            binder._AndroidKey = "PLAY";
        });
        Frames();
        EXPECT_EQ(label.Text(), expected);
    }
}

}  // namespace
}  // namespace quendale
