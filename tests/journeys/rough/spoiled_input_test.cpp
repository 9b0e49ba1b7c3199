// Good samples of everything that the game reads from outside, spoiled at random and fed to the real readers.
#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "game/app/deeplink_manager.h"
#include "game/config/macros_addresses.h"
#include "game/config/remote_config.h"
#include "game/config/remote_config_vars.h"
#include "game/modes/campaign/campaign_manager.h"
#include "game/modes/messages/message_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/puzzle/qd_data.h"
#include "journeys/rough/dials.h"
#include "journeys/rough/mutator.h"
#include "journeys/rough/random_player.h"
#include "kit/essentials/save_file.h"
#include "platform/files.h"
#include "platform/utf8.h"
#include "support/game/board_moves.h"

namespace quendale {
namespace {

namespace fs = std::filesystem;

// Borrows the random player for its promises and its way back to the title. The tests spoil a
// sample, let the game read it and then play on; what counts is that nothing throws and the game
// can still be used, not what became of the values.
class SpoiledInput : public RandomPlayer {
protected:
    std::string Spoil(std::string_view what, const std::string& sample) {
        constexpr std::size_t kShown = 1500;
        std::string spoiled = mutator.Spoil(sample);
        // Noted so that a failure shows the input behind it. Only the first 1500 bytes go into the
        // history, while the caller gets all of them.
        Note(fmt::format("{} = {}", what, spoiled.substr(0, kShown)));
        return spoiled;
    }

    // Lets the screens show what was read, and a game pay out by it.
    void UseWhatWasRead() {
        using enum SCREENS;
        // The input may have left any screen or popup open, so the round goes on from the title.
        TapBackToTitle();
        for (const SCREENS screen :
             {DAILY, CLASSIC, MESSAGE_RECEIVED, MESSAGE_DRAFTS, SETTINGS, COINS, PLAYER_PROGRESS, CAMPAIGN}) {
            // Shown directly and not by taps, so that each of these screens has to build itself
            // from what was read, in this order and whatever the menus offer.
            ScreenManager::Instance().Show(screen);
            Idle(0.1);
        }
        WinALevel();
        Play(20);
    }

    void WinALevel() {
        ScreenManager::Instance().Show(SCREENS::CAMPAIGN);
        CampaignManager& campaign = CampaignManager::Instance();
        // Needs a current level, as the pointer is followed without a test.
        campaign.OnLevelSelected(*campaign.GetCurrentLevel(), false);
        // The board is read only once it has had time to appear. `Idle` keeps checking the
        // promises meanwhile.
        Idle(1.7);
        const BoardOnScreen board = ReadBoard(Game());
        for (const std::string& word : board.openWords) {
            // A word that is not found is passed over. The level may therefore stay unsolved, and
            // this method does not report it.
            if (const std::optional<Stroke> stroke = board.Find(word)) DragAlong(Game(), *stroke);
        }
        Idle(3);
    }

    // The files of a player who has done a bit of everything.
    std::map<fs::path, std::string> PlayedSaves() {
        Start();
        for (int level = 0; level < 3; ++level) WinALevel();
        // Makes sure that the three levels really were won, as `WinALevel` does not say so.
        // Without it the samples could be the files of somebody who has done nothing.
        EXPECT_EQ(CampaignManager::Instance().GetCurrentLevelIndex(), 4);
        MessageManager& messages = MessageManager::Instance();
        std::shared_ptr<QDMessage> draft;
        // The bar in the subject is also the sign that parts the fields of a stored draft.
        messages.CreateMessage("to|you", "see you at noon", draft);
        messages.SaveMessage(draft);
        messages.DeepLinkMessage("look under the mat");
        Game().SetPaused(true);
        Quit();

        std::map<fs::path, std::string> files;
        // Collected after `Quit`, under their full paths, so that a test can empty the folder and
        // put each file back in its place.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataFolder.Path())) {
            if (entry.is_regular_file()) files[entry.path()] = ReadFile(entry.path()).value();
        }
        return files;
    }

    std::string SpoilFile(const fs::path& file, const std::string& bytes) {
        const std::string name = file.filename();
        try {
            // Nine times in ten the content is unpacked, spoiled and packed again, so that the
            // damage gets past the packing to the reader behind it. Otherwise, or when the file
            // does not unpack, the bytes themselves are spoiled.
            if (random.Range(0, 10) > 0) return save_file::Pack(Spoil(name, save_file::Unpack(bytes)));
        } catch (const RecordError&) {
            // A plain file has nothing but its bytes to spoil.
        }
        return Spoil("the bytes of " + name, bytes);
    }

    // Draws from its own generator, seeded by the dial and not by `UseSeed`.
    Mutator mutator{dials::Seed()};
};

TEST_F(SpoiledInput, SavesStillGiveAGameThatCanBePlayed) {
    GoOnline();
    // These two have to follow `GoOnline`, which switches both on.
    settings["consent_required"] = false;
    settings["fill_interstitial"] = false;
    SetRemoteValues({{"cost_hint_fan", 35}});
    // Played once. Every round starts from these same files, so damage does not add up from round
    // to round.
    const std::map<fs::path, std::string> saves = PlayedSaves();
    for (int round = 0; round < dials::Times(5); ++round) {
        fs::remove_all(dataFolder.Path());
        // Two files in three are spoiled and the others stay whole, so that damaged and sound
        // files also meet each other.
        for (const auto& [file, bytes] : saves)
            WriteFileAtomically(file, random.Range(0, 3) > 0 ? SpoilFile(file, bytes) : bytes);
        Begin();
        UseWhatWasRead();
        Quit();
    }
}

TEST_F(SpoiledInput, RemoteValuesStillGiveAGameThatCanBePlayed) {
    using namespace FirebaseMacros;
    const auto spoilEverything = [this] {
        Json values;
        const auto spoil = [&](const auto& variables) {
            for (const auto& variable : variables) {
                // The default as text is the sample, for numbers too, so a number can turn into
                // something that is none.
                const std::string sample = fmt::format("{}", variable.defaultValue);
                // About half the variables are left out. The others pass through decoding and
                // encoding, because spoiling works on bytes and may cut a character in two.
                if (random.Range(0, 2) == 0)
                    values[variable.key] = utf8::Encode(utf8::Decode(Spoil(variable.key, sample)));
            }
        };
        spoil(*RemoteConfigVarInt);
        spoil(*RemoteConfigVarFloat);
        spoil(*RemoteConfigVarString);
        SetRemoteValues(values);
    };

    GoOnline();
    for (int round = 0; round < dials::Times(5); ++round) {
        Begin();
        // The values change ten times under a game that is already running, not just before a
        // launch.
        for (int fetch = 0; fetch < 10; ++fetch) {
            spoilEverything();
            RemoteConfig::Instance().Initialize();
            Idle(0.1);
        }
        UseWhatWasRead();
        Quit();
        // Now and then the values meet a new player.
        if (random.Range(0, 4) == 0) fs::remove_all(dataFolder.Path());
    }
}

TEST_F(SpoiledInput, LevelTablesGiveLevelsOrErrors) {
    // The most that is kept of a table. It is divided by 1 to 7 and the text cut at the last line
    // end up to there, so the sample is whole rows from within the first 12000 to 1714 bytes. A
    // text without such a line end is kept entire.
    constexpr std::size_t kSampleBytes = 12'000;
    constexpr std::array kTables{&QDData::categoriesCSVFile, &QDData::wordsCSVFile, &QDData::campaignCSVFile,
                                 &QDData::charactersCSVFile, &QDData::levelTimeCSVFile};
    Begin();
    for (int round = 0; round < dials::Times(30); ++round) {
        const std::shared_ptr<QDData> data = QDData::FromResources();
        for (const auto table : kTables) {
            TextAsset& asset = (*data.*table).value();
            // The first rows, so that the edits fall on what the levels below are made of.
            const std::string rows =
                asset.text.substr(0, asset.text.rfind('\n', kSampleBytes / random.Range(1, 8)));
            asset.text = random.Range(0, 2) == 0 ? Spoil(asset.name, rows) : rows;
        }
        Provide<QDData>(data);
        // Loading comes after the edits, so that the levels are made from the spoiled rows.
        data->LoadInfo();
        data->ProcessData();
        // One level from the first four and one from further on, up to 499.
        for (const int index : {random.Range(0, 4), random.Range(4, 500)}) {
            const std::shared_ptr<QDBoard> board = data->GetLevel(index)->Board;
            // A level without a board is an accepted outcome of a spoiled table.
            if (!board) continue;
            bool answered = false;
            // The callback ignores its argument: a board and a refusal are equally good, and only
            // silence fails.
            board->GenerateBoard([&](bool) { answered = true; });
            WaitUntil([&] { return answered; }, kUsualPatience, "a board or a refusal");
        }
        // Exceptions in the log still break the test. Whatever else was logged is let pass and
        // cleared for the next round.
        CheckPromises();
        log.Clear();
    }
}

TEST_F(SpoiledInput, PushesAndLinksAreFollowedOrDropped) {
    constexpr std::array kPushes{
        R"({"data":{"COINS":"50"}})", R"({"data":{"COINS":50,"SCREEN":"daily"}})",
        R"({"data":{"CATEGORY":"20"}})", R"({"data":{"MESSAGE":"meet me, at 5, by the well-known mill"}})",
        R"({"from":"7","link":"x","notification":{"title":"a","body":"b","android_channel_id":"1"},"data":{"SCREEN":"secret"}})"};
    Begin();
    for (int round = 0; round < dials::Times(20); ++round) {
        // All five are dropped at once, and the wait after them is longer than the half second in
        // which a push arrives.
        for (const char* push : kPushes) DropPushMessage(dataFolder.Path(), Spoil("push", push));
        Idle(0.6);
        // The first two keep their base intact and spoil what follows it, the third is spoiled as
        // a whole, and the last is a sound link around a spoiled message. Damage thus reaches each
        // stage of the reading.
        for (const std::string& link :
             {Macros::DeepLinkBase() + Spoil("link", "coins?c=50&x=1"),
              Macros::DeepLinkBase() + Spoil("link", "screen?s=classic"),
              Spoil("link", DeeplinkManager::CreateMessageURL("hello there")),
              DeeplinkManager::CreateMessageURL(Spoil("linked message", "hello, 2 old friends"))}) {
            try {
                DeeplinkManager::OnDeeplinkReceived(link);
            } catch (const std::invalid_argument&) {
                // The caller's news that the message does not decipher.
            }
            Frames(random.Range(0, 10));
        }
        Play(3);
    }
    TapBackToTitle();
}

TEST_F(SpoiledInput, BackendRepliesNeverStopTheGame) {
    const std::map<std::string, std::string> replies{
        {LoopbackBackend::kRegisterPath, R"({"InstallationID":"17","SecretKey":"key-4"})"},
        {LoopbackBackend::kSessionPath, R"({"SessionID":"session-9"})"},
        {LoopbackBackend::kScorePath,
         R"({"success":true,"stats":{"score":4000,"pctl":25,"best":4000,"avg":46000,"n_scores":4}})"}};
    // Six of the twelve are 200, so half the replies arrive as a success and have their body read
    // as one.
    constexpr std::array kStatuses{200, 200, 200, 200, 200, 200, 204, 302, 400, 401, 403, 500};
    // Sets the address alone, so the adverts and the consent form of `GoOnline` stay out of these
    // games.
    settings["backend_url"] = backend.emplace().Url();
    for (int round = 0; round < dials::Times(3); ++round) {
        Begin();
        for (int game = 0; game < 3; ++game) {
            // Answers are drawn anew before each game, so that one run can meet good and bad
            // replies in turn.
            for (const auto& [path, sample] : replies) {
                const int status = random.Pick(kStatuses);
                backend->Answer(
                    path, {.status = status, .body = random.Range(0, 3) > 0 ? Spoil(path, sample) : sample});
            }
            WinALevel();
        }
        TapBackToTitle();
        Quit();
        fs::remove_all(dataFolder.Path());
    }
    // Guards against a test that passes because the game never asked the backend for anything.
    EXPECT_FALSE(backend->Requests().empty());
}

}  // namespace
}  // namespace quendale
