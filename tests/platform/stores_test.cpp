/*
 * Checks what the platform's stores keep, refuse or set aside when their files are lost, damaged
 * or held by someone else. Each test works in a temporary folder: it opens the platform, writes,
 * closes it, changes files behind its back and opens it again. The platform is one shared
 * instance, so it must be closed before files are touched or another Open is made. The save and
 * its backup depend on a key file beside them, while the settings are stored in the plain and
 * stand alone.
 */
#include <sqlite3.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "base/files.h"
#include "platform/analytics_sink.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/platform_error.h"

namespace fs = std::filesystem;

namespace {

struct Stores : testing::Test {
    // Runs before the `folder` member is destroyed, so the stores let go of their files before the
    // folder is removed. Tests that have closed the platform themselves come through here too.
    ~Stores() override { Platform::Close(); }

    void Open() { Platform::Open({.dataFolder = folder.Path(), .headless = true}); }
    void Reopen() {
        Platform::Close();
        Open();
    }

    TemporaryFolder folder;
};

}  // namespace

TEST_F(Stores, ValuesAndTheDeviceIdOutlastTheRun) {
    Open();
    const std::string id = Platform::DeviceId();
    // Full of characters that end a string or a statement in SQL. It reads back only if the key is
    // passed as data and never pasted into the query.
    const std::string oddKey = "../'; DROP TABLE entries; --";
    ASSERT_TRUE(Platform::PlainStore().SetInt(oddKey, 7));
    // An empty value is still a value: it must be found again as "", not reported as missing.
    ASSERT_TRUE(Platform::PlainStore().SetString("empty", ""));
    ASSERT_TRUE(Platform::SecureStore().SetString("player", "buried treasure"));

    Platform::Close();
    EXPECT_EQ(ReadFile(folder.Path() / "save.db")->find("treasure"), std::string::npos);
    // Whoever can read the key can open the save, so the file is for its owner alone.
    EXPECT_EQ(fs::status(folder.Path() / "save.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    Open();
    EXPECT_EQ(Platform::DeviceId(), id);
    EXPECT_EQ(Platform::PlainStore().GetInt(oddKey), 7);
    EXPECT_EQ(Platform::PlainStore().Find("empty"), "");
    EXPECT_EQ(Platform::SecureStore().Find("player"), "buried treasure");
}

// The save and its backup are sealed with the one key: without it, a new game sealed over them
// would throw the old one away, and the key put back later would open nothing.
TEST_F(Stores, ASaveWithoutItsKeyIsLockedAndLeftAsItIsUntilTheKeyComesBack) {
    const fs::path keyFile = folder.Path() / "save.key";
    // Each entry spoils the key file in another way. The changes leave files of the right size as
    // well as files of the wrong size, so a check of the length would not be enough.
    const std::vector<std::pair<const char*, std::function<void()>>> losses = {
        {"deleted", [&] { fs::remove(keyFile); }},
        {"zeroed", [&] { WriteFileAtomically(keyFile, std::string(32, '\0')); }},
        {"one byte flipped",
         [&] {
             std::string key = *ReadFile(keyFile);
             // Changes one bit of the eighth byte. The file still looks like a key, and only
             // trying it on what is sealed can tell.
             key[7] = static_cast<char>(key[7] ^ 1);
             WriteFileAtomically(keyFile, key);
         }},
        // A file there that can be no key is a wrong key too, not a fault of the disk.
        {"cut short", [&] { WriteFileAtomically(keyFile, ReadFile(keyFile)->substr(0, 16)); }},
        {"emptied", [&] { WriteFileAtomically(keyFile, ""); }},
        {"a folder in its place",
         [&] {
             fs::remove(keyFile);
             fs::create_directory(keyFile);
         }},
    };
    for (const auto& [loss, lose] : losses) {
        SCOPED_TRACE(loss);
        // Every loss begins with an empty folder and a new key, so nothing is left over from the
        // one before.
        Platform::Close();
        fs::remove_all(folder.Path());
        Open();
        ASSERT_TRUE(Platform::SecureStore().SetString("player", "buried treasure"));
        ASSERT_TRUE(Platform::BackupStore().SetString("player", "older treasure"));
        Platform::Close();
        const std::string key = *ReadFile(keyFile);
        lose();
        // Taken after the loss, as an optional, so that a file which cannot be read is compared in
        // the same way as one with other contents.
        const std::optional<std::string> lostKey = ReadFile(keyFile);

        // Started twice, because the first locked start must leave nothing behind that would make
        // the second take the folder for a new game.
        for (int start = 0; start < 2; ++start) {
            Open();
            EXPECT_NE(Platform::SaveKeyFrom(), Platform::SaveKeyState::Opens);
            EXPECT_FALSE(Platform::SecureStore().Find("player"));
            EXPECT_FALSE(Platform::SecureStore().SetString("player", "a new game"));
            EXPECT_FALSE(Platform::BackupStore().SetString("player", "a new game"));
            // A single value cannot be set aside either while the save is locked.
            EXPECT_FALSE(Platform::SecureStore().SetAside("player"));
            Platform::Close();
            EXPECT_EQ(ReadFile(keyFile), lostKey) << "no key is made in its place";
        }

        // Clears whatever the loss left, the empty folder included, which could not be written
        // over as a file. Where nothing is left, remove simply does nothing.
        fs::remove(keyFile);
        WriteFileAtomically(keyFile, key);
        Open();
        EXPECT_EQ(Platform::SaveKeyFrom(), Platform::SaveKeyState::Opens);
        EXPECT_EQ(Platform::SecureStore().Find("player"), "buried treasure");
        EXPECT_EQ(Platform::BackupStore().Find("player"), "older treasure");
    }
}

// With nothing sealed yet, a key file that holds no key stands for no save, and a new key is made.
TEST_F(Stores, AKeyFileThatHoldsNoKeyBesideStoresThatHoldNothingIsMadeAgain) {
    const fs::path keyFile = folder.Path() / "save.key";
    WriteFileAtomically(keyFile, "half a key");
    Open();
    EXPECT_EQ(Platform::SaveKeyFrom(), Platform::SaveKeyState::Opens);
    ASSERT_TRUE(Platform::SecureStore().SetString("player", "buried treasure"));
    Reopen();
    EXPECT_EQ(Platform::SecureStore().Find("player"), "buried treasure");
    // The ten bytes of "half a key" have given way to a key of 32.
    EXPECT_EQ(ReadFile(keyFile)->size(), 32u);
}

TEST_F(Stores, ALockedSaveSetAsideMakesWayForAFreshOneAndIsNeverOverwritten) {
    const fs::path keyFile = folder.Path() / "save.key";
    // The second round locks the fresh save that the first one made, so two saves are set aside in
    // the same folder.
    for (const char* first : {"first", "second"}) {
        Open();
        ASSERT_TRUE(Platform::SecureStore().SetString("player", first));
        Platform::Close();
        // Kept in memory so that the save set aside can be opened later, after a new key has taken
        // the place of this one.
        const std::string key = *ReadFile(keyFile);
        fs::remove(keyFile);
        fs::remove(folder.Path() / "device.id");
        Open();
        ASSERT_EQ(Platform::SaveKeyFrom(), Platform::SaveKeyState::Missing);
        // What a start sets while it asks is kept once it goes on, the id lost with the key too.
        ASSERT_TRUE(Platform::PlainStore().SetString("asked", first));
        // While the save is locked no new id is written. The file appears only once the save has
        // been set aside, and then holds the id in use.
        EXPECT_FALSE(fs::exists(folder.Path() / "device.id"));
        const fs::path keptAs = Platform::SetLockedSaveAside();
        EXPECT_EQ(ReadFile(folder.Path() / "device.id"), Platform::DeviceId());
        EXPECT_TRUE(Platform::SecureStore().SetString("player", "from the server"));
        EXPECT_EQ(Platform::SecureStore().Find("player"), "from the server");
        Platform::Close();
        EXPECT_EQ(Platform::PeekSetting(folder.Path(), "asked"), first);
        // The one set aside opens with its own key, wherever it went.
        const auto kept = EncryptedStore::WithSecret(keptAs, key, KeyValueStore::Flush::Never);
        EXPECT_EQ(kept->Find("player"), first);
    }
    EXPECT_TRUE(fs::exists(folder.Path() / "save.db.locked"));
    // The second one takes a new name instead of replacing the first, which may still be opened if
    // its key turns up.
    EXPECT_TRUE(fs::exists(folder.Path() / "save.db.locked.2"));
}

// A refusal's language is read from the settings of a folder that the game has not opened, or
// has let go: the peek leaves nothing beside them, and still reads what a running game wrote.
TEST_F(Stores, APeekAtTheSettingsLeavesTheFolderAsItWas) {
    // "%", "?" and "#" have meanings of their own in a URI, so a path put into one unescaped would
    // lead elsewhere.
    const fs::path odd = folder.Path() / "100% sure? #1";
    Platform::Open({.dataFolder = odd, .headless = true});
    ASSERT_TRUE(Platform::PlainStore().SetString("Language", "hk"));
    // Read while the platform still has the store open, so the peek must see a value just written.
    EXPECT_EQ(Platform::PeekSetting(odd, "Language"), "hk");
    Platform::Close();
    // The files looked for below must be gone before the second peek, or they would say nothing
    // about it.
    ASSERT_FALSE(fs::exists(odd / "settings.db-wal"));
    EXPECT_EQ(Platform::PeekSetting(odd, "Language"), "hk");
    EXPECT_FALSE(fs::exists(odd / "settings.db-wal"));
    EXPECT_FALSE(fs::exists(odd / "settings.db-shm"));
}

TEST_F(Stores, ASecondGameAndADamagedStoreAreRefused) {
    Open();
    // The first game keeps the folder, and the second is turned away before it can write to the
    // same stores.
    EXPECT_THROW(Open(), PlatformError);

    Platform::Close();
    const std::string rubbish(5000, 'x');
    WriteFileAtomically(folder.Path() / "save.db", rubbish);
    EXPECT_THROW(Open(), PlatformError);
    // No backup was ever written here, so the damaged file is neither replaced nor renamed.
    EXPECT_EQ(ReadFile(folder.Path() / "save.db"), rubbish);
}

/// Another program's hold on a store that shuts out every other connection, readers too, until
/// it ends.
class ExclusiveHold {
public:
    // In SQLite's write-ahead mode BEGIN EXCLUSIVE still lets readers in, so the locking mode is
    // set first. The insert makes the connection really write, and nothing is committed.
    explicit ExclusiveHold(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        for (const char* sql : {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE",
                                "CREATE TABLE IF NOT EXISTS held(x)", "INSERT INTO held VALUES(1)"})
            EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    // Two copies would close the same connection twice.
    ExclusiveHold(const ExclusiveHold&) = delete;
    // Closing rolls back the open transaction, so the table and its row never become part of the
    // save.
    ~ExclusiveHold() { sqlite3_close(database); }

private:
    sqlite3* database = nullptr;
};

TEST_F(Stores, OnlyADamagedSaveGivesWayToTheBackup) {
    Open();
    ASSERT_TRUE(Platform::SecureStore().SetString("player", "the game"));
    ASSERT_TRUE(Platform::BackupStore().SetString("player", "an older game"));
    Platform::Close();
    const fs::path save = folder.Path() / "save.db";
    const fs::path aside = folder.Path() / "save.db.aside";

    // Each makes the save unusable for a while, and undoes it.
    struct Trouble {
        const char* what;
        // Calling it causes the trouble and returns the function that ends it.
        std::function<std::function<void()>()> make;
        // Holds for the entries that name no refusal of their own; the held store names another.
        const char* refusal = "refusal_unwritable";
    };
    std::vector<Trouble> troubles = {
        {"held by another program",
         [&] {
             // Shared because std::function needs something it can copy, and the hold cannot be
             // copied. Resetting the last pointer ends the hold.
             auto hold = std::make_shared<ExclusiveHold>(save);
             return [hold]() mutable { hold.reset(); };
         },
         "refusal_store_busy"},
        {"a folder in its place",
         [&] {
             fs::rename(save, aside);
             fs::create_directory(save);
             return [&] {
                 fs::remove(save);
                 fs::rename(aside, save);
             };
         }},
    };
    // Nothing is unreadable to root.
    if (getuid() != 0) {
        troubles.push_back({"unreadable", [&] {
                                fs::permissions(save, fs::perms::none);
                                return [&] {
                                    fs::permissions(save,
                                                    fs::perms::owner_read | fs::perms::owner_write);
                                };
                            }});
    }
    for (const Trouble& trouble : troubles) {
        SCOPED_TRACE(trouble.what);
        const std::function<void()> undo = trouble.make();
        try {
            Open();
            ADD_FAILURE() << "the start went on";
        } catch (const PlatformError& refused) {
            EXPECT_EQ(refused.Key(), trouble.refusal);
        }
        Platform::Close();
        undo();
        // A save that merely cannot be opened now may be whole, so it must not be put aside as
        // damaged. Once the trouble is over, the game itself is found and not the older one.
        EXPECT_FALSE(fs::exists(folder.Path() / "save.db.damaged"));
        Open();
        EXPECT_FALSE(Platform::WasSaveSetAside());
        EXPECT_EQ(Platform::SecureStore().Find("player"), "the game");
        Platform::Close();
    }

    const std::string rubbish(5000, 'x');
    // The bytes can be read but are no database, so this time waiting would not help. With a
    // backup present the start goes on, and the old bytes are kept beside it.
    WriteFileAtomically(save, rubbish);
    Open();
    EXPECT_TRUE(Platform::WasSaveSetAside());
    EXPECT_EQ(ReadFile(folder.Path() / "save.db.damaged"), rubbish);
    // The backup's value is not copied in: the save starts out empty.
    EXPECT_FALSE(Platform::SecureStore().HasKey("player"));
}

TEST_F(Stores, DamagedSettingsAreSetAsideAndStartAfresh) {
    Open();
    Platform::PlainStore().SetString("language", "cn");
    Platform::SecureStore().SetString("player", "buried treasure");
    EXPECT_FALSE(Platform::WereSettingsReset());
    Platform::Close();

    const std::string rubbish(5000, 'x');
    WriteFileAtomically(folder.Path() / "settings.db", rubbish);
    // Unlike a damaged save, damaged settings do not stop the start, and no backup is needed for
    // that.
    ASSERT_NO_THROW(Open());
    EXPECT_TRUE(Platform::WereSettingsReset());
    EXPECT_FALSE(Platform::PlainStore().Find("language"));
    EXPECT_TRUE(Platform::PlainStore().SetString("language", "hk"));
    EXPECT_EQ(ReadFile(folder.Path() / "settings.db.damaged"), rubbish);
    EXPECT_EQ(Platform::SecureStore().Find("player"), "buried treasure");

    Reopen();
    // The flag speaks of the latest start, so it is clear again once the new settings open
    // normally.
    EXPECT_FALSE(Platform::WereSettingsReset());
    EXPECT_EQ(Platform::PlainStore().Find("language"), "hk");
}

TEST_F(Stores, ALostDeviceIdComesBackFromTheOneSaveBesideIt) {
    Open();
    EXPECT_EQ(Platform::DeviceIdFrom(), Platform::DeviceIdOrigin::New);
    const std::string id = Platform::DeviceId();
    Platform::SecureStore().SetString(id, "the record");
    // The name with ".backup" must count for the same player. Taken as a second id, it would make
    // the recovery below ambiguous.
    Platform::SecureStore().SetString(id + ".backup", "an older record");
    Reopen();
    EXPECT_EQ(Platform::DeviceIdFrom(), Platform::DeviceIdOrigin::File);

    Platform::Close();
    fs::remove(folder.Path() / "device.id");
    Open();
    // With the file gone, the one id that the save has records for is taken up again.
    EXPECT_EQ(Platform::DeviceIdFrom(), Platform::DeviceIdOrigin::Recovered);
    EXPECT_EQ(Platform::DeviceId(), id);

    // Now two ids have records and nothing tells which was this device's. A new id is made instead
    // of picking one, and the old record stays where it was.
    const std::string other(32, 'a');
    Platform::SecureStore().SetString(other, "someone else's record");
    Platform::Close();
    fs::remove(folder.Path() / "device.id");
    Open();
    EXPECT_EQ(Platform::DeviceIdFrom(), Platform::DeviceIdOrigin::NewBesideOthers);
    EXPECT_NE(Platform::DeviceId(), id);
    EXPECT_NE(Platform::DeviceId(), other);
    EXPECT_EQ(Platform::SecureStore().Find(id), "the record");
}

TEST_F(Stores, TheAnalyticsFileIsBounded) {
    const fs::path file = folder.Path() / "analytics.jsonl";
    const auto sink = MakeFileAnalyticsSink(file, 1000);
    for (int i = 0; i < 200; ++i) sink->Report("events", "event", "tap", {{"count", i}});
    // The limit is 1000 bytes, but the file may run past it by a little. The newest report, number
    // 199, must stand last, so room is made by dropping earlier ones and not by refusing new ones.
    EXPECT_LT(fs::file_size(file), 1200u);
    EXPECT_TRUE(ReadFile(file)->ends_with("{\"count\":199}}\n"));
}
