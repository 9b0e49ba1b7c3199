/*
 * Tests the parts that deal with the desktop around the game: locale and device id, default
 * folders, the storage of the key, the muting of stderr and the opening of addresses. Environment
 * variables are replaced for one scope and files go to temporary folders, so the results do not
 * depend on the user's own settings. Where a failure is needed, it is staged with real files,
 * links and pipes.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "platform/crypto.h"
#include "platform/device_facts.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/keyring_key_storage.h"
#include "platform/muted_stderr.h"
#include "platform/url_opener.h"
#include "support/console_capture.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace quendale {
namespace {

namespace fs = std::filesystem;

TEST(DeviceFacts, ReadsEveryFormOfLocale) {
    // Language and country may be joined by a dash or an underscore. Encoding, modifier and script
    // are dropped and the country is put in capitals, so pt_br.UTF-8@euro gives pt/BR. C, POSIX
    // and an empty locale count as en/US.
    for (const auto& [locale, expected] : std::map<std::string, std::string>{{"de-DE", "de/DE"},
                                                                             {"pt_br.UTF-8@euro", "pt/BR"},
                                                                             {"sv", "sv/"},
                                                                             {"zh-Hant-TW", "zh/TW"},
                                                                             {"C.UTF-8", "en/US"},
                                                                             {"POSIX", "en/US"},
                                                                             {"", "en/US"}}) {
        DeviceFacts facts;
        facts.SetLocale(locale);
        EXPECT_EQ(facts.language + "/" + facts.country, expected) << locale;
    }
}

TEST(DeviceFacts, AGivenLocaleWinsOverTheSystems) {
    const TempFolder folder;
    const ScopedVariable locale("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ(ReadDeviceFacts(folder.Path()).language, "fr");
    EXPECT_EQ(ReadDeviceFacts(folder.Path(), "tr-TR").language, "tr");
}

TEST(DeviceFacts, TheIdBelongsToTheDataFolder) {
    const TempFolder first;
    const TempFolder second;
    // Not a valid id, so a fresh one of the usual length must take its place.
    WriteFileAtomically(second / "device_id", "\xFF rubbish");

    const std::string id = ReadDeviceFacts(first.Path()).deviceId;
    EXPECT_EQ(ReadDeviceFacts(first.Path()).deviceId, id);
    EXPECT_THAT(ReadDeviceFacts(second.Path()).deviceId,
                testing::AllOf(testing::Ne(id), testing::SizeIs(id.size())));
}

TEST(DeviceFacts, AKeptIdThatCannotBeReadIsNotReplaced) {
    const TempFolder folder;
    // A folder cannot be read as a file even by root, whom permission bits would not stop.
    // Replacing it would lose an id that may only be out of reach for now.
    fs::create_directory(folder / "device_id");
    EXPECT_THROW(ReadDeviceFacts(folder.Path()), UnreadableFile);
    EXPECT_TRUE(fs::is_directory(folder / "device_id"));
}

TEST(Environment, FoldersFallBackToTheHome) {
    const ScopedVariable home("HOME", "/home/ada");
    const ScopedVariable data("XDG_DATA_HOME", "/data");
    // A relative path does not count, so the state folder falls back to the home.
    const ScopedVariable state("XDG_STATE_HOME", "relative");
    EXPECT_EQ(DefaultDataFolder(), "/data/quendale");
    EXPECT_EQ(DefaultStateFolder(), "/home/ada/.local/state/quendale");

    // An empty HOME is treated like a missing one, and the home comes from the user database
    // instead.
    const ScopedVariable noHome("HOME", "");
    EXPECT_EQ(DefaultStateFolder(),
              std::filesystem::path(getpwuid(getuid())->pw_dir) / ".local/state/quendale");
}

TEST(KeyStorage, WithoutAKeyringTheKeyIsInAFileForItsOwnerAlone) {
    const TempFolder folder;
    // Points to a socket that does not exist, so the keyring cannot be reached and the file has to
    // serve.
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (folder / "no-bus").string());
    BackgroundWork work;
    KeyringKeyStorage storage(work, folder / "state");

    // The first call only sets the search for the key going. Its result arrives through the
    // background work, so Prepare turns true after Collect.
    EXPECT_FALSE(storage.Prepare());
    work.Settle(std::chrono::minutes(1));
    work.Collect();
    ASSERT_TRUE(storage.Prepare());

    EXPECT_EQ(storage.Key().value().size(), crypto::kGcmKeySize);
    // A separate storage on the same folder must find the same key, which shows that it reached
    // the disk.
    EXPECT_EQ(FileKeyStorage(folder / "state").Key(), storage.Key());
    EXPECT_EQ(fs::status(folder / "state/token.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(KeyStorage, TheKeyFileIsMadeAfreshForItsOwnerAndALooseOneIsTightenedOnce) {
    const TempFolder folder;
    const ConsoleCapture log;
    const fs::path key = folder / "state/token.key";
    MakeFolders(folder / "state");
    WriteFileAtomically(folder / "victim", "untouched");
    // Occupies the name of the draft with a link. Writing through it would put the key into the
    // other file.
    fs::create_symlink(folder / "victim", fs::path(key) += ".tmp");

    const std::optional<std::string> made = FileKeyStorage(folder / "state").Key();
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(ReadFile(folder / "victim"), "untouched");
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    fs::permissions(
        key, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // The first run tightens the access and warns, the second finds nothing to do. Both must
    // return the old key, since a new one could not open what was sealed before.
    for (int run = 0; run < 2; ++run) EXPECT_EQ(FileKeyStorage(folder / "state").Key(), made);
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(log.Count("could be read by others"), 1);
}

// The window and the sound device are opened side by side, each muting the libraries it calls.
TEST(MutedStderr, StaysMutedUntilTheLastOfOverlappingMutesEnds) {
    // Begins before the mutes, so that what they restore at the end is the captured stream.
    testing::internal::CaptureStderr();
    std::optional<MutedStderr> first(std::in_place);
    std::optional<MutedStderr> second(std::in_place);
    // Ends the mute that began first while the second still holds.
    first.reset();
    std::fputs("dropped\n", stderr);
    second.reset();
    std::fputs("heard\n", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "heard\n");
}

TEST(UrlOpener, PassesTheAddressAsOneArgumentAndLeavesNoChild) {
    const TempFolder folder;
    const fs::path launcher = folder / "launcher";
    // Prints a bar after each argument, so a split address would show up as more than one bar.
    WriteFileAtomically(launcher, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.pipe\"\n");
    fs::permissions(launcher, fs::perms::owner_all);
    // Reading from a pipe waits for the launcher to write, so the test needs no polling.
    ASSERT_EQ(mkfifo((folder / "launcher.pipe").c_str(), 0600), 0);
    // The space, quotes and substitutions would be split or replaced if a shell got to see them.
    const std::string url = "mailto:a@example.com?body=$(id) `id`; 'x' \"y\"";

    DesktopUrlOpener(launcher).Open(url);

    EXPECT_EQ(ReadFile(folder / "launcher.pipe"), url + "|");
    // -1 means that there is no child at all; 0 would mean one still running, and a process id one
    // that nobody had waited for.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(UrlOpener, LogsWhatItWillNotOrCannotOpen) {
    const ConsoleCapture log;
    DesktopUrlOpener opener("no-such-launcher");
    // The first two are refused for their form. The third is acceptable and fails because the
    // launcher does not exist.
    for (const char* url : {"--help", "file:///bin/sh", "https://example.com"}) opener.Open(url);
    EXPECT_EQ(log.Count("Not a web or mail address"), 2);
    EXPECT_EQ(log.Count("Cannot open"), 1);
}

}  // namespace
}  // namespace quendale
