#include "platform/platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <functional>

#include "base/codecs.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "platform/analytics_sink.h"
#include "platform/device.h"
#include "platform/key_value_store.h"
#include "platform/notification_service.h"
#include "platform/platform_error.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kDeviceIdBytes = 16;
constexpr const char* kSettingsFile = "settings.db";
constexpr const char* kAnalyticsFile = "analytics.jsonl";

/// Two games on one folder would overwrite each other's saves. The system drops the lock with the
/// process, so a crash leaves none behind.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code ignored;
        if (fs::create_directories(folder, ignored)) {
            fs::permissions(folder, fs::perms::owner_all, ignored);
        }
        file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (file < 0) {
            throw PlatformError("refusal_folder_unwritable",
                                {folder.string(), std::strerror(errno)});
        }
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            close(file);
            throw PlatformError("refusal_in_use", {folder.string()});
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(file); }

private:
    int file;
};

bool LooksLikeDeviceId(std::string_view key) {
    return key.size() == 2 * kDeviceIdBytes && std::ranges::all_of(key, [](char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

/// The id has a file of its own, so that the server's copy can be reached when a store is lost.
/// When the file is lost instead, the saves say whose device this is, since the game keeps its
/// record under the id: one save is the player's own, and of several nobody can tell. An empty
/// file is a lost one, and so is one that holds no id of ours and names no save: it is damaged.
/// Nothing is written here: `KeepDeviceId` writes an id that the file did not hold.
std::string FindDeviceId(const fs::path& file, const KeyValueStore& saves,
                         const KeyValueStore& backups, Platform::DeviceIdOrigin& origin,
                         bool& isDamaged) {
    std::error_code ignored;
    if (fs::exists(file, ignored)) {
        const std::optional<std::string> stored = ReadFile(file);
        if (!stored) throw PlatformError("refusal_device_id", {file.string()});
        std::string id(Trim(*stored));
        if (LooksLikeDeviceId(id) || (!id.empty() && saves.HasKey(id))) return id;
        isDamaged = !id.empty();
    }
    // A save that was lost with its file may still have its backup.
    std::vector<std::string> owners = saves.Keys();
    if (std::ranges::none_of(owners, LooksLikeDeviceId)) owners = backups.Keys();
    std::erase_if(owners, [](const std::string& key) { return !LooksLikeDeviceId(key); });
    const bool isRecovered = owners.size() == 1;
    origin = isRecovered       ? Platform::DeviceIdOrigin::Recovered
             : !owners.empty() ? Platform::DeviceIdOrigin::NewBesideOthers
             : isDamaged       ? Platform::DeviceIdOrigin::NewForDamaged
                               : Platform::DeviceIdOrigin::New;
    if (origin == Platform::DeviceIdOrigin::NewBesideOthers)
        Log::Warn("{} is missing, and the saves cannot say whose this is", file.string());
    return isRecovered ? owners.front() : ToLower(ToHex(SecureRandomBytes(kDeviceIdBytes)));
}

/// Writes the id that `FindDeviceId` found, setting a damaged file aside first, and gives what
/// the file then holds.
std::string KeepDeviceId(const fs::path& file, const std::string& found, bool isDamaged) {
    if (isDamaged) {
        std::error_code ignored;
        fs::rename(file, file.string() + ".damaged", ignored);
        Log::Warn("{} is damaged; it has been set aside", file.string());
    }
    WriteFileAtomically(file, found);
    const std::string id(Trim(ReadFile(file).value_or("")));
    if (id.empty()) throw PlatformError("refusal_device_id", {file.string()});
    return id;
}

/// The key file's name, and the suffix of what a start moved aside because that key did not open
/// it.
constexpr const char* kKeyFile = "save.key";
constexpr const char* kLockedSuffix = ".locked";

/// Moves a store's file aside, with what SQLite keeps beside it, under the names that `suffix`
/// ends.
void MoveStoreAside(const fs::path& file, const std::string& suffix) {
    for (const char* part : {"", "-wal", "-shm"}) {
        const fs::path from = file.string() + part;
        std::error_code missing;
        fs::rename(from, from.string() + suffix, missing);
    }
}

/// SQLite makes its files beside a store that it opens, even one that it then finds unusable. A
/// store that is refused is left as it was found, without them.
std::vector<fs::path> SideFilesMissing(const fs::path& file) {
    std::vector<fs::path> missing;
    for (const char* part : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (!fs::exists(file.string() + part, ignored)) missing.push_back(file.string() + part);
    }
    return missing;
}

void RemoveMade(const std::vector<fs::path>& made) {
    for (const fs::path& side : made) {
        std::error_code ignored;
        fs::remove(side, ignored);
    }
}

/// Opens a store, or throws and leaves it as it was found.
template <class Open>
std::unique_ptr<KeyValueStore> OpenOrLeave(const fs::path& file, Open open) {
    const std::vector<fs::path> sideFiles = SideFilesMissing(file);
    try {
        return open(file);
    } catch (const PlatformError&) {
        RemoveMade(sideFiles);
        throw;
    }
}

struct Services {
    explicit Services(Platform::Options asked) : options(std::move(asked)) {
        std::vector<fs::path> made;
        for (const char* name : {"save.db", "backup.db"}) {
            std::error_code missing;
            if (!fs::exists(folder / name, missing)) made.push_back(folder / name);
        }
        keptKey = EncryptedStore::ReadKey(folder / kKeyFile);
        secret = keptKey && EncryptedStore::IsKey(*keptKey) ? *keptKey : EncryptedStore::MakeKey();
        plain = OpenOrHold(folder / kSettingsFile, [this](const fs::path& file) {
            return std::make_unique<KeyValueStore>(file, flush);
        });
        backup = OpenOrHold(folder / "backup.db",
                            [this](const fs::path& file) { return OpenEncrypted(file); });
        secure = OpenSave();
        saveKeyState = CheckKey();
        // A start that the key's loss refuses writes nothing, so a damaged file is moved only
        // once the key opens the save, or the save has been set aside with it, and the settings
        // are changed in memory until then.
        if (saveKeyState == Platform::SaveKeyState::Opens) {
            PutHeldBack();
        } else {
            TakeBack(made);
            HoldSettings();
        }
        deviceId =
            FindDeviceId(folder / "device.id", *secure, *backup, deviceIdOrigin, isDeviceIdDamaged);
        // A device.id lost or damaged beside a save that its key does not open is written, or
        // set aside, once the start goes on.
        if (saveKeyState == Platform::SaveKeyState::Opens) KeepFoundDeviceId();
        device = options.headless ? MakeHeadlessDevice() : MakeDesktopDevice();
        // Nor does it add to the analytics: they wait in memory until the start goes on.
        analytics = saveKeyState == Platform::SaveKeyState::Opens
                        ? MakeFileAnalyticsSink(folder / kAnalyticsFile)
                        : std::make_unique<HeldAnalyticsSink>();
        notifications = MakeNotificationSchedule(*plain);
    }

    Platform::Options options;
    const fs::path& folder = options.dataFolder;
    KeyValueStore::Flush flush =
        options.headless ? KeyValueStore::Flush::Never : KeyValueStore::Flush::Always;

    FolderLock lock{folder};
    /// A key is made only for stores that hold nothing yet, and written once they are known to.
    std::optional<std::string> keptKey;
    std::string secret;
    std::unique_ptr<KeyValueStore> plain;
    std::unique_ptr<KeyValueStore> backup;
    std::unique_ptr<KeyValueStore> secure;
    bool wereSettingsReset = false;
    bool wasBackupSetAside = false;
    bool wasSaveSetAside = false;
    bool wasSaveLockedAside = false;
    Platform::SaveKeyState saveKeyState = Platform::SaveKeyState::Opens;
    Platform::DeviceIdOrigin deviceIdOrigin = Platform::DeviceIdOrigin::File;
    std::string deviceId;
    bool isDeviceIdDamaged = false;
    bool isDeviceIdKept = false;
    std::unique_ptr<Device> device;
    std::unique_ptr<AnalyticsSink> analytics;
    std::unique_ptr<NotificationService> notifications;

    /// A store left as it is until the start goes on, such as one found damaged at the opening.
    /// Meanwhile a store in memory stands in for it.
    struct Held {
        fs::path file;
        std::function<std::unique_ptr<KeyValueStore>(const fs::path&)> open;
        bool isDamaged = true;
    };
    std::vector<Held> held;

    std::unique_ptr<KeyValueStore> OpenEncrypted(const fs::path& file) const {
        return EncryptedStore::WithSecret(file, secret, flush);
    }

    /// Opens a store that the game can start without. When its file is damaged, a fresh one
    /// takes its place rather than the start failing, once `PutHeldBack` has moved it.
    template <class Open>
    std::unique_ptr<KeyValueStore> OpenOrHold(const fs::path& file, Open open) {
        const std::vector<fs::path> sideFiles = SideFilesMissing(file);
        try {
            return open(file);
        } catch (const PlatformError&) {
            const bool isDamaged = KeyValueStore::IsDamaged(file);
            RemoveMade(sideFiles);
            if (!isDamaged) throw;
        }
        held.push_back({file, open});
        return open(":memory:");
    }

    /// The save holds the game, so a damaged one is set aside only when a backup can stand in
    /// for it; otherwise it is left for the player to rescue, and the start is refused.
    std::unique_ptr<KeyValueStore> OpenSave() {
        const auto open = [this](const fs::path& file) { return OpenEncrypted(file); };
        if (backup->Keys().empty()) return OpenOrLeave(folder / "save.db", open);
        return OpenOrHold(folder / "save.db", open);
    }

    /// Writes the id found where the file did not hold it.
    void KeepFoundDeviceId() {
        if (deviceIdOrigin == Platform::DeviceIdOrigin::File || isDeviceIdKept) return;
        deviceId = KeepDeviceId(folder / "device.id", deviceId, isDeviceIdDamaged);
        isDeviceIdKept = true;
    }

    /// Puts each held store back in its file: a damaged one is moved aside and begun afresh. What
    /// its stand-in was given meanwhile, such as the settings of a start that asked first, goes
    /// into the file.
    void PutHeldBack() {
        for (const Held& kept : held) {
            const auto [store, wasSetAside] = StoreOf(kept.file);
            if (kept.isDamaged) {
                MoveStoreAside(kept.file, ".damaged");
                Log::Warn("{} is damaged; it has been set aside, and starts afresh",
                          kept.file.string());
                wasSetAside = true;
            }
            std::unique_ptr<KeyValueStore> file = kept.open(kept.file);
            for (const std::string& key : store->Keys()) {
                if (auto value = store->Find(key)) file->SetString(key, *value);
            }
            store = std::move(file);
        }
        held.clear();
    }

    /// Settings that are not damaged are read from their file, and changed in a copy in memory.
    void HoldSettings() {
        const auto isSettings = [](const Held& kept) {
            return kept.file.filename() == kSettingsFile;
        };
        if (std::ranges::any_of(held, isSettings)) return;
        auto copy = std::make_unique<KeyValueStore>(":memory:", flush);
        for (const std::string& key : plain->Keys()) {
            if (auto value = plain->Find(key)) copy->SetString(key, *value);
        }
        plain = std::move(copy);
        held.push_back(
            {folder / kSettingsFile,
             [this](const fs::path& file) { return std::make_unique<KeyValueStore>(file, flush); },
             false});
    }

    /// The store kept in the file, and whether it was set aside.
    std::pair<std::unique_ptr<KeyValueStore>&, bool&> StoreOf(const fs::path& file) {
        if (file.filename() == kSettingsFile) return {plain, wereSettingsReset};
        if (file.filename() == "backup.db") return {backup, wasBackupSetAside};
        return {secure, wasSaveSetAside};
    }

    /// Where the key does not open the save, the stores that the opening made, the save's or its
    /// backup's, are taken back, and an empty one in memory stands in for each.
    void TakeBack(const std::vector<fs::path>& made) {
        for (const fs::path& file : made) {
            std::unique_ptr<KeyValueStore>& store = StoreOf(file).first;
            store = OpenEncrypted(":memory:");
            store->Lock();
            for (const char* part : {"", "-wal", "-shm"}) {
                std::error_code missing;
                fs::remove(file.string() + part, missing);
            }
        }
    }

    /// The save and its backup are sealed with the same key, so without it neither can be read,
    /// and a new game sealed over them would throw the old one away. Stores that the key does not
    /// open are locked, left as they are for the key to be put back. A file that exists but holds
    /// no key (cut short, emptied, a folder in its place) is a wrong key.
    Platform::SaveKeyState CheckKey() {
        const bool holdsAny = !secure->Keys().empty() || !backup->Keys().empty();
        const bool isKey = keptKey && EncryptedStore::IsKey(*keptKey);
        Platform::SaveKeyState state = Platform::SaveKeyState::Opens;
        if (!isKey && !holdsAny) {
            EncryptedStore::KeepKey(folder / kKeyFile, secret);
            keptKey = secret;
        } else if (!keptKey) {
            state = Platform::SaveKeyState::Missing;
        } else if (!isKey || (holdsAny && !secure->OpensAnEntry() && !backup->OpensAnEntry())) {
            state = Platform::SaveKeyState::Wrong;
        }
        if (state != Platform::SaveKeyState::Opens) {
            Log::Warn("{} does not open the save; it is left as it is", kKeyFile);
            secure->Lock();
            backup->Lock();
        }
        return state;
    }

    /// Moves the stores that the key does not open, with that key, out of the way, under names
    /// that no earlier move took, and begins both afresh under a new key. The save and its backup
    /// go whole, damaged or not; the settings go back to their file, or, damaged, are set aside as
    /// at any start.
    fs::path SetLockedSaveAside() {
        secure.reset();
        backup.reset();
        std::erase_if(held, [](const Held& kept) { return kept.file.filename() != kSettingsFile; });
        std::string suffix = kLockedSuffix;
        std::error_code missing;
        for (int tries = 2; fs::exists(folder / ("save.db" + suffix), missing) ||
                            fs::exists(folder / ("backup.db" + suffix), missing);
             ++tries) {
            suffix = std::string(kLockedSuffix) + "." + std::to_string(tries);
        }
        for (const char* name : {"save.db", "backup.db"}) MoveStoreAside(folder / name, suffix);
        fs::rename(folder / kKeyFile, (folder / kKeyFile).string() + suffix, missing);
        secret = EncryptedStore::MakeKey();
        EncryptedStore::KeepKey(folder / kKeyFile, secret);
        keptKey = secret;
        backup = OpenEncrypted(folder / "backup.db");
        secure = OpenEncrypted(folder / "save.db");
        saveKeyState = Platform::SaveKeyState::Opens;
        wasSaveLockedAside = true;
        PutHeldBack();
        KeepFoundDeviceId();
        notifications = MakeNotificationSchedule(*plain);
        analytics = static_cast<HeldAnalyticsSink&>(*analytics).WriteTo(folder / kAnalyticsFile);
        return folder / ("save.db" + suffix);
    }
};

std::unique_ptr<Services> services;

Services& Opened() {
    if (!services) throw std::logic_error("The platform is used before it was opened");
    return *services;
}

}  // namespace

fs::path Platform::DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return fs::path(xdg) / "saltwind";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/saltwind";
}

std::optional<std::string> Platform::PeekSetting(const fs::path& folder, std::string_view key) {
    return KeyValueStore::Peek(folder / kSettingsFile, key);
}

void Platform::Open(const Options& options) {
    services.reset(new Services{options});
    quitRequested = false;
}

void Platform::Close() {
    services.reset();
}
bool Platform::IsOpen() {
    return services != nullptr;
}
const Platform::Options& Platform::Settings() {
    return Opened().options;
}
std::string Platform::OperatingSystem() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.release;
}

const std::string& Platform::DeviceId() {
    return Opened().deviceId;
}
KeyValueStore& Platform::PlainStore() {
    return *Opened().plain;
}
Platform::DeviceIdOrigin Platform::DeviceIdFrom() {
    return Opened().deviceIdOrigin;
}
KeyValueStore& Platform::BackupStore() {
    return *Opened().backup;
}
bool Platform::WereSettingsReset() {
    return Opened().wereSettingsReset;
}
KeyValueStore& Platform::SecureStore() {
    return *Opened().secure;
}
bool Platform::WasSaveSetAside() {
    return Opened().wasSaveSetAside;
}
bool Platform::WasSaveLockedAside() {
    return Opened().wasSaveLockedAside;
}
Platform::SaveKeyState Platform::SaveKeyFrom() {
    return Opened().saveKeyState;
}
PlatformError Platform::SaveKeyRefusal() {
    const Services& opened = Opened();
    return PlatformError(opened.saveKeyState == SaveKeyState::Missing ? "refusal_save_key_missing"
                                                                      : "refusal_save_key_wrong",
                         {(opened.folder / kKeyFile).string(), opened.folder.string()});
}
fs::path Platform::SetLockedSaveAside() {
    return Opened().SetLockedSaveAside();
}
Device& Platform::GetDevice() {
    return *Opened().device;
}
AnalyticsSink& Platform::Analytics() {
    return *Opened().analytics;
}
NotificationService& Platform::Notifications() {
    return *Opened().notifications;
}
