/*
 * Keeps named byte strings in a SQLite table, either plain or sealed with XChaCha20-Poly1305.
 * Single statements go through `Run`; `Keys` and `OpensAnEntry` step their own, as they need more
 * than one row. Values pass through the virtual `Seal` on the way in and `Unseal` on the way out,
 * so the encrypted store overrides just those two and handles its key. That key is read or made
 * before the database is opened.
 */
#include "platform/key_value_store.h"

#include <fmt/format.h>
#include <sodium.h>
#include <sqlite3.h>

#include "base/codecs.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "platform/platform_error.h"

namespace {

constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr size_t kSecretBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;

struct Outcome {
    bool succeeded;
    // None when the statement gave no row, which still counts as a success.
    std::optional<std::string> firstValue;
};

// Runs one statement for a single step, which completes a write and gives a query's first row.
// Values are bound in order as blobs; SQLite never finds a blob equal to a text, so keys have to
// be bound this way everywhere.
Outcome Run(sqlite3* database, const char* sql, std::initializer_list<std::string_view> values) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    int index = 0;
    for (std::string_view value : values) {
        // A null pointer would bind NULL instead of an empty blob, hence the "". `SQLITE_STATIC`
        // makes no copy, so the bytes must last until the statement is finalized.
        sqlite3_bind_blob64(statement, ++index, value.empty() ? "" : value.data(), value.size(),
                            SQLITE_STATIC);
    }
    // A statement that could not be prepared stays null and counts as an error; finalizing null
    // does nothing.
    const int status = statement ? sqlite3_step(statement) : SQLITE_ERROR;
    Outcome outcome{status == SQLITE_ROW || status == SQLITE_DONE};
    if (status == SQLITE_ROW) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        // An empty blob comes as a null pointer of length 0, and still gives an empty string, not
        // a missing value. The copy is made before `sqlite3_finalize` frees the row.
        outcome.firstValue.emplace(bytes, bytes + sqlite3_column_bytes(statement, 0));
    }
    if (!outcome.succeeded) Log::Warn("Store: {}", sqlite3_errmsg(database));
    sqlite3_finalize(statement);
    return outcome;
}

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

}  // namespace

KeyValueStore::KeyValueStore(const std::filesystem::path& file, Flush flush)
    : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const bool isOpen = sqlite3_open(file.c_str(), &opened) == SQLITE_OK;
    // SQLite usually gives a handle even when opening fails, and that one has to be closed too.
    database.reset(opened);
    const auto run = [&](const char* sql) { return Run(opened, sql, {}); };
    // The first test that fails stops the rest. The check for damage comes before the statements
    // that write, so a damaged file is not changed. SQLite quietly opens a file it cannot write as
    // read-only, which is why that is asked for separately.
    const bool usable =
        isOpen && run("PRAGMA quick_check").firstValue == "ok" &&
        sqlite3_db_readonly(opened, "main") == 0 &&
        run(flush == Flush::Always ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF")
            .succeeded &&
        run("PRAGMA journal_mode=WAL").succeeded &&
        run("CREATE TABLE IF NOT EXISTS entries(key BLOB PRIMARY KEY, value BLOB)").succeeded &&
        run("CREATE TABLE IF NOT EXISTS set_aside(key BLOB, value BLOB, UNIQUE(key, value))")
            .succeeded;
    if (!usable) {
        // Read before the connection is closed, since the code goes with it. The close then comes
        // before `IsDamaged` opens the file on a connection of its own.
        const int error = opened ? sqlite3_errcode(opened) : SQLITE_CANTOPEN;
        database.reset();
        const std::string folder = file.parent_path().string();
        // Which file, what became of it, and what the player can do. A file that another program
        // holds is sound, and is told apart from one that cannot be written.
        const bool isHeld = error == SQLITE_BUSY || error == SQLITE_LOCKED;
        throw PlatformError(isHeld            ? "refusal_store_busy"
                            : IsDamaged(file) ? "refusal_damaged"
                                              : "refusal_unwritable",
                            {file.string(), folder});
    }
}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::IsDamaged(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    // Opening does not yet read the content, so a file that is no database gets past this line,
    // while a missing one does not.
    if (status != SQLITE_OK) return false;
    const Outcome check = Run(opened, "PRAGMA quick_check", {});
    // When the check could run, its text decides. When it could not, only the two codes that speak
    // of the content count as damage; a lock or a failed read does not.
    if (check.succeeded) return check.firstValue != "ok";
    const int error = sqlite3_errcode(opened);
    return error == SQLITE_NOTADB || error == SQLITE_CORRUPT;
}

std::optional<std::string> KeyValueStore::Peek(const std::filesystem::path& file,
                                               std::string_view key) {
    // A peek comes before the folder is opened, or after a start was refused, so it leaves the
    // folder as it was. SQLite makes a store's -wal and -shm even to read it, and leaves them
    // behind; without a -wal the store is all in its file, which is then read as it lies.
    std::error_code ignored;
    std::string name = "file:";
    for (const char c : file.string()) {
        // In a URI "?" begins the parameters, "#" the fragment and "%" an escape, so "a#1.db" has
        // to become "file:a%231.db".
        if (c == '%' || c == '?' || c == '#') {
            name += fmt::format("%{:02X}", c);
        } else {
            name += c;
        }
    }
    // `immutable` also makes SQLite pass over a -wal, so with one present the entries that are
    // only there would be missed.
    if (!std::filesystem::exists(file.string() + "-wal", ignored)) name += "?immutable=1";
    sqlite3* opened = nullptr;
    const int status =
        sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    if (status != SQLITE_OK) return std::nullopt;
    // The value does not pass through `Unseal`, so from an encrypted store it would come back
    // still sealed.
    return Run(opened, "SELECT value FROM entries WHERE key = ?", {key}).firstValue;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    if (isLocked) return false;
    const Outcome found = Run(database.get(), "SELECT 1 FROM entries WHERE key = ?", {key});
    // A query that fails counts as present, so that an entry which cannot be read is not taken for
    // a missing one.
    return found.firstValue || !found.succeeded;
}

std::optional<std::string> KeyValueStore::Find(std::string_view key) const {
    if (isLocked) return std::nullopt;
    Outcome found = Run(database.get(), "SELECT value FROM entries WHERE key = ?", {key});
    // The name goes along because a sealed value opens only under the name it was sealed for.
    return found.firstValue ? Unseal(key, std::move(*found.firstValue)) : std::nullopt;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    // An entry that cannot be read gives the fallback too, but a stored empty value is returned as
    // it is.
    return Find(key).value_or(std::string(fallback));
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return ParseInt(GetString(key)).value_or(fallback);
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (isLocked) return false;
    // Replaces the row with the same key, if there is one. The sealed string is a temporary that
    // lasts until `Run` has returned, as its binding requires.
    return Run(database.get(), "REPLACE INTO entries VALUES(?, ?)", {key, Seal(key, value)})
        .succeeded;
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
    return SetString(key, std::to_string(value));
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    sqlite3_stmt* statement = nullptr;
    // Names are stored as they are, in an encrypted store too, so they need no `Unseal`.
    sqlite3_prepare_v2(database.get(), "SELECT key FROM entries", -1, &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        keys.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, 0));
    }
    sqlite3_finalize(statement);
    return keys;
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    if (isLocked) return false;
    // Deleting a key that is not there also succeeds.
    return Run(database.get(), "DELETE FROM entries WHERE key = ?", {key}).succeeded;
}

bool KeyValueStore::SetAside(std::string_view key) {
    if (isLocked) return false;
    // The pair of key and value is unique in this table: values A and B of one key are both kept,
    // and A set aside again adds no row. The copy is made inside SQLite, so a sealed value stays
    // sealed.
    constexpr char kCopy[] = "REPLACE INTO set_aside SELECT key, value FROM entries WHERE key = ?";
    // Deletes only after the copy succeeded. A stop in between leaves the entry in both tables,
    // and a repeat puts that right.
    return Run(database.get(), kCopy, {key}).succeeded && DeleteKey(key);
}

bool KeyValueStore::OpensAnEntry() const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database.get(), "SELECT key, value FROM entries", -1, &statement, nullptr);
    bool opens = false;
    while (!opens && statement && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* key = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        const auto* value = static_cast<const char*>(sqlite3_column_blob(statement, 1));
        // Stops at the first entry that opens. In a plain store any entry does, since `Unseal`
        // there hands back what it is given.
        opens = Unseal(std::string_view(key, sqlite3_column_bytes(statement, 0)),
                       std::string(value, value + sqlite3_column_bytes(statement, 1)))
                    .has_value();
    }
    sqlite3_finalize(statement);
    return opens;
}

std::string KeyValueStore::Seal(std::string_view, std::string_view value) const {
    return std::string(value);
}

std::optional<std::string> KeyValueStore::Unseal(std::string_view, std::string stored) const {
    return stored;
}

// The key is settled before the delegated constructor opens the database, so a key that cannot be
// used throws while the store is still untouched.
EncryptedStore::EncryptedStore(const std::filesystem::path& file,
                               const std::filesystem::path& keyFile, Flush flush)
    : EncryptedStore(file, KeptOrNewKey(keyFile), flush) {}

// `Secret` is a type of its own because a plain string converts to a path and could be taken for
// the key's file. The base is built before `secret` is set, which works because its constructor
// neither seals nor unseals.
EncryptedStore::EncryptedStore(const std::filesystem::path& file, Secret secret, Flush flush)
    : KeyValueStore(file, flush), secret(std::move(secret.bytes)) {}

std::unique_ptr<EncryptedStore> EncryptedStore::WithSecret(const std::filesystem::path& file,
                                                           std::string secret, Flush flush) {
    // The constructor is private, which rules out `make_unique`. The length is not checked here:
    // the caller must have done so with `IsKey`, as sealing reads `kSecretBytes` from the secret.
    return std::unique_ptr<EncryptedStore>(
        new EncryptedStore(file, Secret{std::move(secret)}, flush));
}

EncryptedStore::Secret EncryptedStore::KeptOrNewKey(const std::filesystem::path& keyFile) {
    if (std::optional<std::string> kept = ReadKey(keyFile)) {
        // A file of the wrong size is refused, not replaced: under a new key, all that was sealed
        // before would be unreadable.
        if (!IsKey(*kept)) throw PlatformError("refusal_save_key", {keyFile.string()});
        return {std::move(*kept)};
    }
    Secret made{MakeKey()};
    // Kept before it is used. If this throws, nothing has yet been sealed with a key that would be
    // lost.
    KeepKey(keyFile, made.bytes);
    return made;
}

std::optional<std::string> EncryptedStore::ReadKey(const std::filesystem::path& keyFile) {
    std::error_code ignored;
    if (!std::filesystem::exists(keyFile, ignored)) return std::nullopt;
    // A folder in the key's place holds no key, as an empty file does.
    if (std::filesystem::is_directory(keyFile, ignored)) return std::string();
    std::optional<std::string> bytes = ReadFile(keyFile);
    // A kept key never passes through `MakeKey`, so libsodium is initialised here as well.
    // Repeated calls do no harm: only a negative answer is a failure.
    if (!bytes || sodium_init() < 0) throw PlatformError("refusal_save_key", {keyFile.string()});
    return bytes;
}

bool EncryptedStore::IsKey(std::string_view bytes) {
    return bytes.size() == kSecretBytes;
}

std::string EncryptedStore::MakeKey() {
    if (sodium_init() < 0) throw PlatformError("refusal_save_key", {"save.key"});
    return SecureRandomBytes(kSecretBytes);
}

void EncryptedStore::KeepKey(const std::filesystem::path& keyFile, const std::string& secret) {
    if (!WriteFileAtomically(keyFile, secret)) {
        throw PlatformError("refusal_save_key", {keyFile.string()});
    }
}

// The result is the nonce, the encrypted bytes and the tag in a row: 5 bytes of value give 24 + 5
// + 16 = 45.
std::string EncryptedStore::Seal(std::string_view key, std::string_view value) const {
    // Each value needs a fresh nonce, even under the same name, because using one twice with the
    // same key would reveal how the two values relate.
    std::string sealed = SecureRandomBytes(kNonceBytes);
    sealed.resize(kNonceBytes + value.size() + kTagBytes);
    // The entry's name is authenticated along with the value but not stored in it, which ties the
    // value to that name.
    crypto_aead_xchacha20poly1305_ietf_encrypt(Raw(sealed) + kNonceBytes, nullptr, Raw(value),
                                               value.size(), Raw(key), key.size(), nullptr,
                                               Raw(sealed), Raw(secret));
    return sealed;
}

std::optional<std::string> EncryptedStore::Unseal(std::string_view key, std::string stored) const {
    // Also keeps the subtraction below from wrapping round. Exactly 40 bytes is an empty value,
    // and 45 bytes give 5.
    if (stored.size() < kNonceBytes + kTagBytes) return std::nullopt;
    std::string value(stored.size() - kNonceBytes - kTagBytes, '\0');
    const int status = crypto_aead_xchacha20poly1305_ietf_decrypt(
        Raw(value), nullptr, nullptr, Raw(stored) + kNonceBytes, stored.size() - kNonceBytes,
        Raw(key), key.size(), Raw(stored), Raw(secret));
    // An altered value, another name and another key all end here and cannot be told apart.
    if (status != 0) return std::nullopt;
    return value;
}
