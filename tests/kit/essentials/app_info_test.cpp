/*
 * Checks how AppInfo derives the locale and the short version from what the device reports.
 */
#include "kit/essentials/app_info.h"

#include "kit/essentials/native_tools.h"
#include "support/services_test.h"

namespace quendale {
namespace {

using AppFacts = ServicesTest;

TEST_F(AppFacts, GiveTheLocaleInItsUsualFormAndKeepItForTheRun) {
    for (const auto& [language, country, locale] :
         {std::tuple{"IW", "il", "he-IL"}, {"In", "ID", "id-ID"}, {"en", "IN", "en-IN"}, {"de", "", "de"}}) {
        // The locale is kept for a whole run, so each case needs a fresh one before the device
        // values change.
        Restart();
        device->language = language;
        device->country = country;
        EXPECT_EQ(AppInfo::Locale(), locale);
    }
    device->language = "fr";
    EXPECT_EQ(NativeTools::GetLanguageCode(), "fr");
    // NativeTools follows the device at once, while AppInfo still gives "de" from the last case of
    // the loop.
    EXPECT_EQ(AppInfo::Locale(), "de");
}

TEST_F(AppFacts, CutTheVersionAfterItsSecondPart) {
    for (const auto& [version, shown] : {std::pair{"7", "7"}, {"1.2", "1.2"}, {"2.14.3.4", "2.14"}}) {
        device->applicationVersion = version;
        EXPECT_EQ(AppInfo::AppVersionMajorMinor(), shown);
    }
}

}  // namespace
}  // namespace quendale
