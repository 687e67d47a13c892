#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

/// Small named values that outlast the run. Each write happens whole or not at all, and answers
/// whether it did.
class KeyValueStore {
public:
    /// Whether a write waits for the disk. One that does not still survives a crash of the game,
    /// though not a power cut.
    enum class Flush { Always, Never };

    /// Throws a PlatformError, and leaves the file as it is, when it cannot be used.
    KeyValueStore(const std::filesystem::path& file, Flush flush);

    /// Whether a store that cannot be used is itself at fault: it can be read, but is no sound
    /// store. A full disk or a folder that cannot be written is not the file's fault.
    static bool IsDamaged(const std::filesystem::path& file);
    /// One entry of a plain store, read without opening the store for writing and without
    /// leaving a file beside it; none when the file or the entry cannot be read.
    static std::optional<std::string> Peek(const std::filesystem::path& file, std::string_view key);
    virtual ~KeyValueStore();

    /// True also for an entry that is there but cannot be read.
    bool HasKey(std::string_view key) const;
    /// None when the entry is missing or cannot be read.
    std::optional<std::string> Find(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    /// The names of all entries, in no particular order.
    std::vector<std::string> Keys() const;

    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool DeleteKey(std::string_view key);
    /// Moves an entry, untouched, to where no later write can replace it.
    bool SetAside(std::string_view key);
    /// Whether at least one entry can be read: false for an empty store, and for an encrypted one
    /// whose every entry was sealed with another key.
    bool OpensAnEntry() const;
    /// Leaves the file as it is from now on: nothing is found in it, and every write is refused.
    /// For a store whose entries cannot be read, so that nothing new is sealed over them.
    void Lock() { isLocked = true; }

private:
    virtual std::string Seal(std::string_view key, std::string_view value) const;
    virtual std::optional<std::string> Unseal(std::string_view key, std::string stored) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    bool isLocked = false;
};

/// A store whose values are encrypted with a key made at the first run, which only the user can
/// read. A value that was altered, or moved to another name, reads as unreadable.
class EncryptedStore final : public KeyValueStore {
public:
    /// Sealed with the key in `keyFile`, which is made when there is none.
    EncryptedStore(const std::filesystem::path& file, const std::filesystem::path& keyFile,
                   Flush flush);
    /// Sealed with `secret`, a key (`IsKey`) as `ReadKey` or `MakeKey` gives it.
    static std::unique_ptr<EncryptedStore> WithSecret(const std::filesystem::path& file,
                                                      std::string secret, Flush flush);
    /// What the key's file holds, which may be no key (`IsKey`), such as an empty file or a folder
    /// in its place; none when there is no such file. Throws a PlatformError when the file is there
    /// but cannot be read.
    static std::optional<std::string> ReadKey(const std::filesystem::path& keyFile);
    /// Whether the bytes can be a key at all: a file cut short, or grown, holds none.
    static bool IsKey(std::string_view bytes);
    static std::string MakeKey();
    /// Writes a new key to its file, which only the user can read; throws a PlatformError when it
    /// cannot be written.
    static void KeepKey(const std::filesystem::path& keyFile, const std::string& secret);

private:
    struct Secret {
        std::string bytes;
    };
    EncryptedStore(const std::filesystem::path& file, Secret secret, Flush flush);
    static Secret KeptOrNewKey(const std::filesystem::path& keyFile);

    std::string Seal(std::string_view key, std::string_view value) const override;
    std::optional<std::string> Unseal(std::string_view key, std::string stored) const override;

    std::string secret;
};
