/*
 * Checks how text and files from outside are let in. ForLog and CutText turn a text into one
 * bounded line, ParseUntrustedJson must fail without repeating its input, and ReadOutsideFile must
 * tell a file it reads from one it refuses. The file cases share a fixture whose temporary folder
 * holds a fresh set of entries for the test.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <stdexcept>

#include "platform/files.h"
#include "platform/outside_file.h"
#include "platform/printable.h"
#include "platform/untrusted_json.h"
#include "support/temp_folder.h"

namespace quendale {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

TEST(ForLog, ShowsWhatCouldBreakALineOrSteerTheTerminalAsItsNumber) {
    for (const auto& [outside, logged] : std::vector<std::pair<std::string, std::string>>{
             {"żółw 😀 ok", "żółw 😀 ok"},
             {"a\nb\r\tc", R"(a\x0ab\x0d\x09c)"},
             {"\x1b[2J\x07\x7f", R"(\x1b[2J\x07\x7f)"},
             {"\xc2\x9b"
              "31m",
              R"(\x9b31m)"},
             {"\xff\xc3(", R"(\xff\xc3()"},
             {"one\u2028two", R"(one\u2028two)"},
             {R"(a\x0a)", R"(a\\x0a)"},
         }) {
        EXPECT_EQ(ForLog(outside), logged) << outside;
    }
}

TEST(ForLog, CutsALongTextAndSaysHowLongItWas) {
    // One newline, 150 x, one ż and 150 y make 302 letters. The cut keeps 1 + 150 + 1 + 48 = 200
    // of them, so the newline counts as one letter although it is logged as four.
    const std::string letters = "\n" + std::string(150, 'x') + "ż" + std::string(150, 'y');
    const std::string logged = ForLog(letters);
    EXPECT_EQ(logged, R"(\x0a)" + std::string(150, 'x') + "ż" + std::string(48, 'y') + "… (302 characters)");
    EXPECT_EQ(ForLog(std::string(kLongestLoggedText, 'x')), std::string(kLongestLoggedText, 'x'));
    EXPECT_EQ(CutText("żółw", 2), "żó… (4 characters)");
}

TEST(UntrustedJson, AnErrorNeverQuotesTheText) {
    // Each text breaks the parser in another way: a misspelt word, a number out of range, a
    // missing colon and a bare word.
    for (const char* text : {"{\"a\": tru\x1b[2Jsecret", "[1e99999]", "{\"secret\" 1}", "secret"}) {
        try {
            ParseUntrustedJson(text);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr("not JSON"), Not(HasSubstr("secret")),
                                            Not(HasSubstr("1e99999")), Not(HasSubstr("\x1b"))));
        }
    }
}

class OutsideFile : public testing::Test {
protected:
    // Gives the refusal as text, or "read" when nothing was thrown. The result itself is dropped,
    // so a missing file would also give "read".
    std::string Refusal(const fs::path& file, std::size_t maxBytes = 64, Links links = Links::Refuse) {
        try {
            ReadOutsideFile(file, maxBytes, links);
        } catch (const RefusedFile& refusal) {
            return refusal.what();
        }
        return "read";
    }

    TempFolder folder;
};

TEST_F(OutsideFile, OnlyARegularFileThatIsShortEnoughIsRead) {
    WriteFileAtomically(folder / "short", "{}");
    // One byte over the limit of 64.
    WriteFileAtomically(folder / "long", std::string(65, ' '));
    fs::create_symlink(folder / "short", folder / "link");
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");

    EXPECT_EQ(ReadOutsideFile(folder / "short", 64, Links::Refuse), "{}");
    EXPECT_EQ(ReadOutsideFile(folder / "missing", 64, Links::Refuse), std::nullopt);
    EXPECT_EQ(Refusal(folder / "long"), "longer than 64 bytes");
    EXPECT_EQ(Refusal(folder / "link"), "not a regular file");
    EXPECT_EQ(Refusal(folder / "link", 64, Links::Follow), "read");
    for (const char* other : {"fifo", "folder"}) {
        EXPECT_EQ(Refusal(folder / other), "not a regular file") << other;
        EXPECT_EQ(Refusal(folder / other, 64, Links::Follow), "not a regular file") << other;
    }
    EXPECT_EQ(Refusal("/dev/zero", 64, Links::Follow), "not a regular file");
}

}  // namespace
}  // namespace quendale
