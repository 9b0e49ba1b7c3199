/*
 * Checks the settings built into the product and the file that can override them. The first test
 * pins the shipped addresses as empty, the second lays a partial file over the defaults, and the
 * last feeds broken files and looks at the message of the exception.
 */
#include "platform/product_settings.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace quendale {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(ProductSettings, AsShippedNothingGoesToTheNetwork) {
    const ProductSettings settings = LoadProductSettings();
    // The joined text is empty only if all three addresses are.
    EXPECT_EQ(settings.backendUrl + settings.probeUrl + settings.remoteConfigUrl, "");
}

TEST(ProductSettings, AnOverrideChangesOnlyWhatItNames) {
    const TempFolder folder;
    WriteFileAtomically(folder / "own.json",
                        R"({"remote_config_url": "file:///values.json", "fill_banner": true})");

    const ProductSettings settings = LoadProductSettings(folder / "own.json");

    EXPECT_EQ(settings.remoteConfigUrl, "file:///values.json");
    EXPECT_TRUE(settings.fillBanner);
    // The file does not name this one, so it keeps its default.
    EXPECT_TRUE(settings.fillRewarded);
    EXPECT_EQ(settings.storeLink, LoadProductSettings().storeLink);
}

TEST(ProductSettings, ABadFileIsRefusedInOneLine) {
    const TempFolder folder;
    // Reads the file anew at each call, so the same lambda serves the missing file and then each
    // content written below.
    const auto load = [&] { LoadProductSettings(folder / "own.json"); };
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("own.json: no such file")));

    // The key with a line break in it shows that the complaint stays on one line even when it
    // concerns text from the file.
    for (const auto& [content, complaint] : std::map<std::string, std::string>{
             {"{\n", "not a JSON object"},
             {"[]", "not a JSON object"},
             {R"({"back\nend": ""})", "is not a setting"},
             {R"({"probe_url": 1})", R"("probe_url" must be a text)"},
             {R"({"fill_banner": "yes"})", "must be true or false"},
             {R"({"backend_url": "http://example.com"})", "must be an https address"},
             {R"({"backend_url": "file:///scores"})", "must be an https address"},
             {R"({"remote_config_url": "values.json"})", "must be an https or file address"}}) {
        WriteFileAtomically(folder / "own.json", content);
        EXPECT_THAT(load,
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(complaint), Not(HasSubstr("\n")))));
    }
}

}  // namespace
}  // namespace quendale
