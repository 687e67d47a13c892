#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "base/codecs.h"
#include "base/files.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

/// The nonce leads every sealed value.
constexpr size_t kNonceBytes = 24;

struct SealedStore : testing::Test {
    fs::path Save() const { return folder.Path() / "save.db"; }
    fs::path Key() const { return folder.Path() / "save.key"; }

    EncryptedStore Open(const fs::path& key) const {
        return EncryptedStore(Save(), key, KeyValueStore::Flush::Never);
    }
    /// The same file without the cipher: what lies on the disk.
    KeyValueStore Raw() const { return KeyValueStore(Save(), KeyValueStore::Flush::Never); }

    TemporaryFolder folder;
};

}  // namespace

TEST_F(SealedStore, EverySealOfTheSaveAndTheBackupHasANonceOfItsOwn) {
    Platform::Open({.dataFolder = folder.Path(), .headless = true});
    const std::pair<const char*, std::function<KeyValueStore&()>> stores[] = {
        {"save.db", Platform::SecureStore}, {"backup.db", Platform::BackupStore}};
    std::set<std::string> sealed, nonces;
    int seals = 0;
    for (const auto& [file, store] : stores) {
        SCOPED_TRACE(file);
        // The same value again and again under one name, and under others: a nonce used twice
        // would show the same bytes twice, and tell what is alike in two values.
        for (const char* name : {"player", "player", "player", "other", "another"}) {
            ASSERT_TRUE(store().SetString(name, "buried treasure"));
            const auto stored = KeyValueStore::Peek(folder.Path() / file, name);
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->find("treasure"), std::string::npos);
            EXPECT_EQ(store().Find(name), "buried treasure");
            sealed.insert(*stored);
            nonces.insert(stored->substr(0, kNonceBytes));
            ++seals;
        }
    }
    Platform::Close();
    EXPECT_EQ(std::ssize(sealed), seals);
    EXPECT_EQ(std::ssize(nonces), seals);
}

TEST_F(SealedStore, AValueReadsOnlyWholeUnderItsOwnNameAndWithItsOwnKey) {
    Open(Key()).SetString("player", "buried treasure");
    const std::string stored = *Raw().Find("player");

    const auto flipped = [&](size_t at) {
        std::string bytes = stored;
        bytes[at] ^= 0x01;
        return bytes;
    };
    const std::pair<const char*, std::string> tampered[] = {
        {"a byte of the nonce", flipped(0)},
        {"a byte of the value", flipped(kNonceBytes + 3)},
        {"a byte of the seal's tag", flipped(stored.size() - 1)},
        {"cut short", stored.substr(0, stored.size() - 1)},
        {"only the nonce", stored.substr(0, kNonceBytes)},
        {"empty", ""},
    };
    for (const auto& [what, bytes] : tampered) {
        SCOPED_TRACE(what);
        Raw().SetString("player", bytes);
        EXPECT_FALSE(Open(Key()).Find("player"));
        EXPECT_TRUE(Open(Key()).HasKey("player"));
    }

    // Moved whole to another name.
    Raw().SetString("player", stored);
    Raw().SetString("other", stored);
    EXPECT_FALSE(Open(Key()).Find("other"));

    // Another key of the right size, then the right one again.
    const fs::path otherKey = folder.Path() / "other.key";
    WriteFileAtomically(otherKey, SecureRandomBytes(32));
    EXPECT_FALSE(Open(otherKey).Find("player"));
    EXPECT_EQ(Open(Key()).Find("player"), "buried treasure");
}
