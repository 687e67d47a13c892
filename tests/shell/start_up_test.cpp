/*
 * Starts the game against local servers and checks which configuration and which copy of the
 * player's record it ends up with when files are damaged, requests get lost, replies are rubbish
 * or clocks move. In StartUp the game talks to a relay, which serves planted files, forges or
 * drops chosen operations and passes the rest to a TestServer, noting the operations it passes.
 * EarlierRun and OnDevice set up what the next Boot finds in the same folder. The relay answers on
 * other threads than the test's, so the state they share is used under one mutex.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <thread>

#include <sqlite3.h>

#include "base/clock.h"
#include "base/codecs.h"
#include "base/log.h"
#include "config/card_tables.h"
#include "config/config_manager.h"
#include "config/dynamic_packet.h"
#include "config/island_tables.h"
#include "config/localization.h"
#include "config/shop_tables.h"
#include "config/table_schema.h"
#include "engine/scene/scene.h"
#include "net/client/server_api.h"
#include "net/proto/player.pb.h"
#include "platform/http.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "shell/stored_keys.h"
#include "support/game_test.h"
#include "support/scripted_server.h"
#include "support/test_server.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// The game against the real servers, through a relay that can swap content and lose operations.
class StartUp : public GameTest {
protected:
    StartUp() {
        options.offline = false;
        options.serverUrl = relay.url;
    }

    void Serve(const std::string& file, std::string bytes) {
        const std::lock_guard lock(mutex);
        // Planted content hides the real file of that name and stays until it is replaced.
        content["/content/" + file] = std::move(bytes);
    }
    void Announce(int cfgVersion, int codeVersion = ConstDefine::CodeVersion) {
        // The doubled braces come out single; the timeout of 7 s is what a test later finds in
        // ServerAPI::TimeOut.
        Serve("version.json", fmt::format(R"({{"cfg_ver":"{}","code_ver":"{}","net_timeout":"7"}})",
                                          cfgVersion, codeVersion));
    }
    void Lose(std::string method) {
        const std::lock_guard lock(mutex);
        // One operation at a time is lost, for as many requests as come; an empty name ends it.
        lostMethod = std::move(method);
    }
    /// One operation is answered with these bytes, and does not reach the server.
    void Forge(std::string method, std::string reply) {
        const std::lock_guard lock(mutex);
        // Replaces an earlier forgery and lasts until the next one. Forged requests are not noted
        // in `requests`.
        forged = {std::move(method), std::move(reply)};
    }
    /// The requests of one operation that have got through since the last call.
    std::vector<std::string> Take(const std::string& method) {
        const std::lock_guard lock(mutex);
        return std::exchange(requests[method], {});
    }
    std::vector<std::string> TakeSyncedFields() {
        std::vector<std::string> keys;
        for (const std::string& bytes : Take("DataSet")) {
            message::DataSet::Up up;
            up.ParseFromString(bytes);
            for (const auto& entry : up.data()) keys.push_back(entry.first);
        }
        return keys;
    }

    /// An earlier run that ends with this many diamonds, on the device and on the server.
    void EarnInEarlierRun(int diamonds) {
        EarlierRun([&] {
            Boot();
            // AdCounter is the diamond balance of the record.
            Game::user->SetAdCounter(diamonds);
        });
        Clock::Advance(60);
    }
    void OnDevice(const std::function<void()>& change) {
        // Opens the stores without a game, so this belongs between two runs, never inside one.
        Platform::Open({.dataFolder = folder.Path(), .headless = true, .storePageUrl = ""});
        change();
        Platform::Close();
    }

    static std::string PackagedConfig() {
        return ReadFile(AssetsFolder() / "Config/Config.data").value();
    }
    static std::string Int32(uint32_t value) {
        // Lowest byte first: 258 becomes 02 01 00 00.
        return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    }
    /// Well formed, with every table empty.
    static std::string EmptyConfig() {
        // A block starts with its row count, so a zero for each block is a complete table. In
        // front of the packed body goes only its length, in four bytes.
        std::string body;
        for (const TableSchema& table : TableSchema::All())
            for (int block = 0; block < table.blocks; ++block) body += Int32(0);
        const std::string packed = Gzip(body);
        return Int32(packed.size()) + packed;
    }
    /// The packaged file, with only the first rows of one table.
    static std::string PackagedConfigCut(std::string_view name, int32_t rowsKept) {
        // The row readers of the game find where a row ends, since the cut has to fall exactly
        // between two rows. Keeping 3 rows of 7 writes the count 3 and the bytes of rows 0 to 2;
        // the other blocks are copied with their counts unchanged.
        const std::string file = PackagedConfig();
        const std::string body = ConfigManager::DecompressGzip(std::string_view(file).substr(4));
        DynamicPacket packet(body);
        const auto readSoFar = [&] { return body.size() - packet.Remaining(); };
        std::string cut;
        for (const TableSchema& table : TableSchema::All()) {
            for (int block = 0; block < table.blocks; ++block) {
                const size_t start = readSoFar();
                const int32_t count = packet.PackReadInt32();
                const size_t firstRow = readSoFar();
                size_t keptEnd = firstRow;
                // Rows that are dropped are read too, as the next block starts only after them.
                for (int32_t row = 0; row < count; ++row) {
                    table.readRow(packet);
                    if (row < rowsKept) keptEnd = readSoFar();
                }
                if (table.name == name && block == 0 && rowsKept < count) {
                    cut += Int32(rowsKept) + body.substr(firstRow, keptEnd - firstRow);
                } else {
                    cut += body.substr(start, readSoFar() - start);
                }
            }
        }
        // The game's own load starts from cleared tables, whatever the row readers left in them.
        ConfigManager::Clear();
        const std::string packed = Gzip(cut);
        return Int32(packed.size()) + packed;
    }
    // The version the last start settled on. StoredKeys::CfgVersion is another key: it names a
    // kept download and is absent when the packaged file is used.
    static int ConfigInUse() { return Platform::SecureStore().GetInt(StoredKeys::UsingCfgVersion); }

private:
    void Relay(const httplib::Request& request, httplib::Response& response) {
        // Held while the real server answers as well, so requests pass one at a time and Take
        // never sees one half handled.
        const std::lock_guard lock(mutex);
        if (content.contains(request.path))
            return response.set_content(content[request.path], "text/plain");
        const bool isPost = request.method == "POST";
        if (isPost) {
            // The operation's name sits in a Base64 frame inside the JSON body.
            const auto frame = RequestFrame::FromBase64(RequestVo::FromJson(request.body)->data);
            if (frame->method == forged.method) {
                return response.set_content(ResponseVo{.data = forged.message}.ToJson(),
                                            "text/plain");
            }
            response.status = 503;
            if (frame->method == lostMethod) return;
            requests[frame->method].push_back(frame->message);
        }
        httplib::Client client(server.url);
        const auto answer = isPost ? client.Post(request.path, request.body, "application/json")
                                   : client.Get(request.path);
        response.status = answer->status;
        response.body = answer->body;
    }

    std::mutex mutex;
    std::map<std::string, std::string> content;
    std::map<std::string, std::vector<std::string>> requests;
    std::string lostMethod;
    RequestFrame forged;
    TestServer server;
    // Declared last and so destroyed first: its handler uses the members above.
    ScriptedServer relay{[this](const auto& request, auto& response) { Relay(request, response); }};
};

TEST_F(GameTest, AFirstStartMakesANewPlayerOnTheBuiltInServers) {
    options.offline = false;
    // A language the game does not have, which ends as English.
    options.language = "fr";
    Boot();

    EXPECT_TRUE(Game::serverAPI->IsOnline());
    EXPECT_GT(Game::user->Data().uid, 0);
    EXPECT_THAT(Game::user->Name(), testing::MatchesRegex("Hero_[0-9]{5}"));
    EXPECT_THAT(Game::user->Avatar(), testing::AnyOf("2", "13", "14", "25", "26"));
    EXPECT_EQ(Localization::language(), "en");
}

TEST_F(GameTest, ASilentServerOnlyDelaysTheStart) {
    std::atomic<bool> isOver = false;
    const ScriptedServer silent([&](const auto&, auto&) { isOver.wait(false); });
    Http::SetLockstep(false);
    options.offline = false;
    options.serverUrl = silent.url;

    StartLoading();
    EXPECT_TRUE(PlayUntil(Launch::IsReady, 2 * ServerAPI::TimeOut + 5));
    EXPECT_FALSE(Game::serverAPI->IsOnline());

    // Lets the held handlers return before the server is destroyed; otherwise they would wait for
    // good.
    isOver = true;
    isOver.notify_all();
}

TEST_F(GameTest, ADownloadThatNeverComesGivesWayToThePackage) {
    constexpr int kTimeOut = 4;
    std::atomic<bool> isDownloading = false;
    std::atomic<bool> isOver = false;
    const ScriptedServer announcer([&](const auto& request, auto& response) {
        if (request.path == "/content/version.json") {
            return response.set_content(
                fmt::format(R"({{"cfg_ver":"{}","code_ver":"{}","net_timeout":"{}"}})",
                            ConstDefine::CfgVersion + 1, ConstDefine::CodeVersion, kTimeOut),
                "text/plain");
        }
        isDownloading = isDownloading || request.path.starts_with("/content/Config_");
        isOver.wait(false);
    });
    Http::SetLockstep(false);
    options.offline = false;
    options.serverUrl = announcer.url;

    // The announcement comes over a real connection, so the game's clock waits for it.
    StartLoading();
    // Steps one frame per 10 ms of real time, for 300 frames or 3 s at least, until the download
    // has begun.
    for (int frame = 0; !isDownloading && frame < 300; ++frame) {
        Play(Scene::kFrameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(isDownloading);
    EXPECT_TRUE(PlayUntil(Launch::IsReady, 2 * kTimeOut + 10));
    EXPECT_EQ(Platform::SecureStore().GetInt(StoredKeys::UsingCfgVersion), ConstDefine::CfgVersion);
    EXPECT_FALSE(Platform::SecureStore().HasKey(StoredKeys::CfgVersion));

    isOver = true;
    isOver.notify_all();
}

TEST_F(StartUp, ANewerConfigurationIsDownloadedAndKept) {
    Announce(5);
    Serve("Config_5.data", PackagedConfig());
    EarlierRun([this] {
        Boot();
        EXPECT_EQ(ConfigInUse(), 5);
        EXPECT_EQ(ServerAPI::TimeOut, 7);
    });

    // From now on neither the announcement nor the file is usable, so version 5 can only come from
    // the folder.
    Serve("version.json", "<html>Maintenance</html>");
    Serve("Config_5.data", "gone");
    Boot();
    EXPECT_EQ(ConfigInUse(), 5);
}

TEST_F(StartUp, ACorruptDownloadIsNotKept) {
    Announce(5);
    // Cut short, the file holds less than the length in its first four bytes promises.
    Serve("Config_5.data", PackagedConfig().substr(0, 2000));
    Boot();

    EXPECT_EQ(ConfigInUse(), ConstDefine::CfgVersion);
    EXPECT_FALSE(Platform::SecureStore().HasKey(StoredKeys::CfgVersion));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Config_5.data"));
}

TEST_F(StartUp, ADamagedCachedConfigurationGivesWayToThePackage) {
    // The store and the announcement agree on version 5, so the damage shows only when the file is
    // read.
    OnDevice([] { Platform::SecureStore().SetInt("cfg_ver", 5); });
    WriteFileAtomically(folder.Path() / "Config_5.data", "rotten");
    Announce(5);
    Boot();

    EXPECT_EQ(ConfigInUse(), ConstDefine::CfgVersion);
    EXPECT_FALSE(Platform::SecureStore().HasKey(StoredKeys::CfgVersion));
}

TEST_F(StartUp, AConfigurationWithoutTheRowsThatThePlayNeedsIsRefusedAtDownloadAndLoad) {
    Announce(5);
    Serve("Config_5.data", PackagedConfig());
    EarlierRun([this] { Boot(); });
    Announce(6);
    // It unpacks and parses without error, so nothing but the missing rows can speak against it.
    Serve("Config_6.data", EmptyConfig());
    EarlierRun([this] {
        Boot();
        EXPECT_EQ(ConfigInUse(), 5) << "the last good download";
        EXPECT_NE(IslandCfgMgr::Instance().GetDataByID(1), nullptr);
    });
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Config_6.data"));

    // Plants the empty file as a download already kept, to reach the check at loading.
    OnDevice([] { Platform::SecureStore().SetInt(StoredKeys::CfgVersion, 7); });
    WriteFileAtomically(folder.Path() / "Config_7.data", EmptyConfig());
    Announce(7);
    Boot();
    EXPECT_EQ(ConfigInUse(), ConstDefine::CfgVersion) << "the packaged file";
    EXPECT_FALSE(Platform::SecureStore().HasKey(StoredKeys::CfgVersion));
}

TEST_F(StartUp, AConfigurationThatLacksATableOrRowOfThePackagedOneIsRefusedAtDownloadAndLoad) {
    const std::pair<std::string_view, int32_t> cuts[] = {{"SignInRewardCfg", 3},
                                                         {"ActivityJigsawCfg", 0}};
    int version = 5;
    for (const auto& [table, rowsKept] : cuts) {
        SCOPED_TRACE(table);
        // Versions 6 and 7: a new number each time, so that neither run can take the other's file
        // for its own.
        Announce(++version);
        Serve(fmt::format("Config_{}.data", version), PackagedConfigCut(table, rowsKept));
        EarlierRun([this] {
            Boot();
            EXPECT_EQ(ConfigInUse(), ConstDefine::CfgVersion) << "the packaged file";
        });
        EXPECT_FALSE(
            std::filesystem::exists(folder.Path() / fmt::format("Config_{}.data", version)));
    }

    OnDevice([] { Platform::SecureStore().SetInt(StoredKeys::CfgVersion, 9); });
    WriteFileAtomically(folder.Path() / "Config_9.data", PackagedConfigCut("SignInRewardCfg", 3));
    Announce(9);
    Boot();
    EXPECT_EQ(ConfigInUse(), ConstDefine::CfgVersion) << "the packaged file";
    EXPECT_FALSE(Platform::SecureStore().HasKey(StoredKeys::CfgVersion));
    EXPECT_GT(SignInRewardCfgMgr::Instance().GetDataCount(), 3);
}

TEST_F(StartUp, ANewerGameStopsTheStartEvenOnceOffline) {
    const auto expectHalt = [this] {
        StartLoading();
        EXPECT_TRUE(PlayUntil(Launch::IsHalted));
        Play(5);
        EXPECT_FALSE(Game::IsEnteredGame);
    };
    Announce(1, ConstDefine::CodeVersion + 1);
    EarlierRun(expectHalt);
    EXPECT_TRUE(Take("Login").empty());

    // Offline there is no announcement to read, so the halt has to come from what the first run
    // left on the device.
    options.offline = true;
    expectHalt();
}

TEST_F(StartUp, ADevelopersAccountCountsOnlyInDebug) {
    OnDevice([] { Platform::PlainStore().SetString("gm_account_id", "someone/else"); });
    Boot();
    EXPECT_EQ(Game::user->GetId(), Platform::DeviceId());
}

TEST_F(StartUp, AReinstallThatMissesTheServersCopyNeverOverwritesIt) {
    EarnInEarlierRun(500);
    OnDevice([] { Platform::SecureStore().DeleteKey(Platform::DeviceId()); });
    Take("DataSet");

    // Without the server's copy the run begins as a new player, and its 1 diamond must not replace
    // the 500.
    Lose("DataGet");
    EarnInEarlierRun(1);
    EXPECT_TRUE(Take("DataSet").empty());

    Lose("");
    Boot();
    EXPECT_EQ(Game::user->AdCounter(), 500);
}

TEST_F(StartUp, AnotherPlayersLocalCopyIsSetAsideNotOverwritten) {
    EarnInEarlierRun(500);
    UserVo other;
    other.uid = TestServer::kFirstPlayer + 8;
    other.diamond = 7;
    // Later than the local save of 60 s ago, so the forged copy counts as the newer one.
    other.lastSavedTime = Clock::NowSeconds();
    message::DataGet::Down down;
    for (const auto& [key, value] : other.ToKeyValues()) (*down.mutable_data())[key] = value;
    Forge("DataGet", down.SerializeAsString());
    Boot();
    EXPECT_EQ(Game::user->AdCounter(), 7);
    // Writes over the player's record once more, which must leave the copy set aside alone.
    Game::user->Save();

    // The store keeps what it sets aside beyond the reach of any later write.
    sqlite3* store = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2((folder.Path() / "save.db").c_str(), &store, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(store, "SELECT count(*) FROM set_aside WHERE key = ?", -1, &count, nullptr);
    const std::string& key = Platform::DeviceId();
    // Bound as a blob, since SQLite never finds a text equal to a blob.
    sqlite3_bind_blob(count, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 1) << "the copy with 500 diamonds is still there";
    sqlite3_finalize(count);
    sqlite3_close(store);
}

TEST_F(StartUp, AStartFromTheBackupNeverSyncsOverTheServersCopy) {
    EarnInEarlierRun(10);
    EarnInEarlierRun(20);  // its start made the copy with 10 the backup
    // Broken off in the middle of the JSON, so the start has to turn to the backup with 10.
    OnDevice([] { Platform::SecureStore().SetString(Platform::DeviceId(), R"({"stage":)"); });
    Take("DataSet");

    Lose("DataGet");
    EarlierRun([this] {
        Boot();
        EXPECT_EQ(Game::user->AdCounter(), 10);
        Game::user->SetAdCounter(11);
        Game::user->Save();
        Log::TakeErrors();
    });
    EXPECT_TRUE(Take("DataSet").empty()) << "the server's copy with 20 is newer";

    Lose("");
    Boot();
    EXPECT_EQ(Game::user->AdCounter(), 20);
}

TEST_F(StartUp, TheLocalCopyWinsEvenWhenSavedInTheSecondOfTheSync) {
    EarlierRun([this] {
        Boot();
        Game::user->Save();
        // No time passes after the save, so both copies may bear the same second; the tie must go
        // to the local one with its 77.
        Game::user->SetAdCounter(77);
    });
    Boot();
    EXPECT_EQ(Game::user->AdCounter(), 77);
}

TEST_F(StartUp, AClockSetBackCostsNoProgress) {
    EarnInEarlierRun(10);
    Lose("DataSet");
    EarlierRun([this] {
        Boot();
        // The new balance is saved with a clock a day behind the copy on the server, so comparing
        // the bare times would bring back the 10.
        Clock::Advance(-Clock::kDay);
        Game::user->SetAdCounter(20);
        Game::user->MarkDataDirty();
        Game::user->SetEnableSave(false);  // The game takes no leave.
    });
    Boot();
    EXPECT_EQ(Game::user->AdCounter(), 20);
}

TEST_F(StartUp, ABrokenCopyOnTheServerNeverReplacesTheLocalOne) {
    EarnInEarlierRun(500);
    // The time 9999999999 lies in the year 2286, so such a copy looks newer than the local one and
    // only its contents can rule it out, such as a missing uid or a negative stage. The second has
    // a time that is no number.
    const char* copies[] = {
        R"(data { key: 'lastSavedTime' value: '9999999999' } data { key: 'diamond' value: '1' })",
        R"(data { key: 'lastSavedTime' value: 'soon' } data { key: 'uid' value: '100000001' })",
        R"(data { key: 'lastSavedTime' value: '9999999999' } data { key: 'stage' value: '-4' }
           data { key: 'uid' value: '100000001' })",
        // Whole, but with a balance that no play reaches.
        R"(data { key: 'lastSavedTime' value: '9999999999' } data { key: 'diamond' value: '-1000' }
           data { key: 'uid' value: '100000001' })",
        R"(data { key: 'lastSavedTime' value: '9999999999' } data { key: 'coin' value: '-1E+30' }
           data { key: 'uid' value: '100000001' })",
        R"(data { key: 'lastSavedTime' value: '9999999999' } data { key: 'rum' value: '-1e9' }
           data { key: 'uid' value: '100000001' })",
    };
    for (const char* copy : copies) {
        message::DataGet::Down down;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(copy, &down));
        Forge("DataGet", down.SerializeAsString());
        EarlierRun([&] {
            Boot();
            EXPECT_EQ(Game::user->AdCounter(), 500) << copy;
            Log::TakeErrors();
        });
    }
}

TEST_F(StartUp, AServerThatAnswersRubbishCostsNoSave) {
    EarnInEarlierRun(500);
    for (const char* method : {"Login", "DataGet", "DataSet"}) {
        // 0xff ends in wire type 7, which protobuf does not have, so parsing fails at once. Each
        // of the three runs still adds its 1 to the 500.
        Forge(method, "\xff\xff not a message");
        EarlierRun([&] {
            Boot();
            Game::user->SetAdCounter(Game::user->AdCounter() + 1);
        });
        Clock::Advance(60);
    }
    Boot();
    EXPECT_EQ(Game::user->AdCounter(), 503);
}

TEST_F(StartUp, AnUnreadableLocalCopyGivesWayToTheBackup) {
    options.offline = true;
    EarnInEarlierRun(10);
    EarnInEarlierRun(20);
    OnDevice([] { Platform::SecureStore().SetString(Platform::DeviceId(), R"({"stage":)"); });
    Boot();

    EXPECT_EQ(Game::user->AdCounter(), 10);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("kept aside")));
}

TEST_F(StartUp, SyncSendsWhatChangedAndRecoversFromAFailure) {
    const auto saveAfter = [](int seconds) {
        Clock::Advance(seconds);
        Game::user->MarkDataDirty();
        Play(0.1);
    };
    Boot();
    saveAfter(61);
    // The first upload sends the whole record. The number goes up with a new synced field, and
    // would double if two such uploads were counted.
    EXPECT_EQ(TakeSyncedFields().size(), 87u);

    Game::user->SetDrawCount(3);
    const int64_t savedAt = Game::user->LastSavedTime();
    // Since the upload 30 s have passed, then 200, then 301. At 30 nothing is saved, at 200 the
    // device alone has the change, and at 301 the upload is tried and lost.
    saveAfter(30);
    EXPECT_EQ(Game::user->LastSavedTime(), savedAt);
    saveAfter(170);
    EXPECT_GT(Game::user->LastSavedTime(), savedAt);
    EXPECT_TRUE(TakeSyncedFields().empty());

    Lose("DataSet");
    saveAfter(101);
    Lose("");
    // The next upload has to bring drawCount again, which the lost one carried, but no field that
    // stayed the same.
    saveAfter(301);
    const auto fields = TakeSyncedFields();
    EXPECT_THAT(fields, IsSupersetOf({"drawCount", "diamond", "lastSavedTime"}));
    EXPECT_THAT(fields, testing::Not(testing::Contains("stage")));
}

TEST_F(StartUp, ACopiedRecordIsRestoredAtTheNextStart) {
    options.offline = true;
    EarlierRun([this] {
        Boot();
        Game::user->SetAdCounter(40);
        Game::user->CopyDataToClipboard();
        Game::user->SetAdCounter(9);
        // Until here the run holds the 9; its last save must not replace the 40 just recovered.
        Game::user->RecoverDataFromClipboard();
    });
    Boot();
    EXPECT_EQ(Game::user->AdCounter(), 40);
}

TEST_F(StartUp, ClearingWipesBothCopiesAndTheBackup) {
    EarnInEarlierRun(500);
    EarlierRun([this] {
        Boot();
        Game::user->Clear();
        // Clearing asks the game to quit, and a record that survived anywhere would bring the 500
        // back at the next start.
        EXPECT_TRUE(PlayUntil(Platform::IsQuitRequested));
    });
    Boot();
    EXPECT_EQ(Game::user->AdCounter(), UserVo().diamond);
}

TEST_F(StartUp, QuickProfileChangesAreUploadedOnce) {
    Boot();
    Play(2);
    Take("ProfileSet");

    for (const char* name : {"Anne", "Mary", "Grace"}) {
        Game::user->SetName(name);
        // The names follow within 0.3 s of each other, too soon for an upload between them.
        Play(0.3);
    }
    Play(2);
    EXPECT_THAT(Take("ProfileSet"), ElementsAre(testing::HasSubstr("Grace")));
}

}  // namespace
