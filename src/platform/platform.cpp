#include "platform/platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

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
/// file is a lost one, and so is one that holds no id of ours and names no save: it is set aside.
std::string LoadOrMakeDeviceId(const fs::path& file, const KeyValueStore& saves,
                               const KeyValueStore& backups, Platform::DeviceIdOrigin& origin) {
    std::error_code ignored;
    bool wasDamaged = false;
    if (fs::exists(file, ignored)) {
        const std::optional<std::string> stored = ReadFile(file);
        if (!stored) throw PlatformError("refusal_device_id", {file.string()});
        std::string id(Trim(*stored));
        if (LooksLikeDeviceId(id) || (!id.empty() && saves.HasKey(id))) return id;
        if (!id.empty()) {
            fs::rename(file, file.string() + ".damaged", ignored);
            Log::Warn("{} is damaged; it has been set aside", file.string());
            wasDamaged = true;
        }
    }
    // A save that was lost with its file may still have its backup.
    std::vector<std::string> owners = saves.Keys();
    if (std::ranges::none_of(owners, LooksLikeDeviceId)) owners = backups.Keys();
    std::erase_if(owners, [](const std::string& key) { return !LooksLikeDeviceId(key); });
    const bool isRecovered = owners.size() == 1;
    origin = isRecovered       ? Platform::DeviceIdOrigin::Recovered
             : !owners.empty() ? Platform::DeviceIdOrigin::NewBesideOthers
             : wasDamaged      ? Platform::DeviceIdOrigin::NewForDamaged
                               : Platform::DeviceIdOrigin::New;
    if (origin == Platform::DeviceIdOrigin::NewBesideOthers)
        Log::Warn("{} is missing, and the saves cannot say whose this is", file.string());
    WriteFileAtomically(
        file, isRecovered ? owners.front() : ToLower(ToHex(SecureRandomBytes(kDeviceIdBytes))));
    const std::string id(Trim(ReadFile(file).value_or("")));
    if (id.empty()) throw PlatformError("refusal_device_id", {file.string()});
    return id;
}

/// Opens a store that the game can start without. When its file is damaged it is set aside, with
/// what SQLite keeps beside it, and a fresh one takes its place rather than the start failing.
template <class Open>
std::unique_ptr<KeyValueStore> OpenOrSetAside(const fs::path& file, Open open, bool& wasSetAside) {
    try {
        return open();
    } catch (const PlatformError&) {
        if (!KeyValueStore::IsDamaged(file)) throw;
    }
    for (const char* part : {"", "-wal", "-shm"}) {
        const fs::path from = file.string() + part;
        std::error_code missing;
        fs::rename(from, from.string() + ".damaged", missing);
    }
    Log::Warn("{} is damaged; it has been set aside, and starts afresh", file.string());
    wasSetAside = true;
    return open();
}

/// The key file's name, and the suffix of what a start moved aside because that key did not open
/// it.
constexpr const char* kKeyFile = "save.key";
constexpr const char* kLockedSuffix = ".locked";

struct Services {
    Platform::Options options;
    const fs::path& folder = options.dataFolder;
    KeyValueStore::Flush flush =
        options.headless ? KeyValueStore::Flush::Never : KeyValueStore::Flush::Always;

    FolderLock lock{folder};
    /// A key is made only for stores that hold nothing yet, and written once they are known to.
    std::optional<std::string> keptKey = EncryptedStore::ReadKey(folder / kKeyFile);
    std::string secret = keptKey ? *keptKey : EncryptedStore::MakeKey();
    bool wereSettingsReset = false;
    std::unique_ptr<KeyValueStore> plain = OpenOrSetAside(
        folder / kSettingsFile,
        [this] { return std::make_unique<KeyValueStore>(folder / kSettingsFile, flush); },
        wereSettingsReset);
    bool wasBackupSetAside = false;
    std::unique_ptr<KeyValueStore> backup = OpenOrSetAside(
        folder / "backup.db", [this] { return OpenEncrypted("backup.db"); }, wasBackupSetAside);
    bool wasSaveSetAside = false;
    std::unique_ptr<KeyValueStore> secure = OpenSave();
    Platform::SaveKeyState saveKeyState = CheckKey();
    Platform::DeviceIdOrigin deviceIdOrigin = Platform::DeviceIdOrigin::File;
    std::string deviceId =
        LoadOrMakeDeviceId(folder / "device.id", *secure, *backup, deviceIdOrigin);
    std::unique_ptr<Device> device = options.headless ? MakeHeadlessDevice() : MakeDesktopDevice();
    std::unique_ptr<AnalyticsSink> analytics = MakeFileAnalyticsSink(folder / "analytics.jsonl");
    std::unique_ptr<NotificationService> notifications = MakeNotificationSchedule(*plain);

    std::unique_ptr<KeyValueStore> OpenEncrypted(const char* name) const {
        return EncryptedStore::WithSecret(folder / name, secret, flush);
    }

    /// The save and its backup are sealed with the same key, so without it neither can be read,
    /// and a new game sealed over them would throw the old one away. Stores that the key does not
    /// open are locked, left as they are for the key to be put back.
    Platform::SaveKeyState CheckKey() {
        const bool holdsAny = !secure->Keys().empty() || !backup->Keys().empty();
        Platform::SaveKeyState state = Platform::SaveKeyState::Opens;
        if (!keptKey && !holdsAny) {
            EncryptedStore::KeepKey(folder / kKeyFile, secret);
        } else if (!keptKey) {
            state = Platform::SaveKeyState::Missing;
        } else if (holdsAny && !secure->OpensAnEntry() && !backup->OpensAnEntry()) {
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
    /// that no earlier move took, and begins both afresh under a new key.
    fs::path SetLockedSaveAside() {
        secure.reset();
        backup.reset();
        std::string suffix = kLockedSuffix;
        std::error_code missing;
        for (int tries = 2; fs::exists(folder / ("save.db" + suffix), missing) ||
                            fs::exists(folder / ("backup.db" + suffix), missing);
             ++tries) {
            suffix = std::string(kLockedSuffix) + "." + std::to_string(tries);
        }
        for (const char* name : {"save.db", "backup.db"}) {
            for (const char* part : {"", "-wal", "-shm"}) {
                const fs::path from = folder / (std::string(name) + part);
                fs::rename(from, from.string() + suffix, missing);
            }
        }
        fs::rename(folder / kKeyFile, (folder / kKeyFile).string() + suffix, missing);
        secret = EncryptedStore::MakeKey();
        EncryptedStore::KeepKey(folder / kKeyFile, secret);
        keptKey = secret;
        backup = OpenEncrypted("backup.db");
        secure = OpenEncrypted("save.db");
        saveKeyState = Platform::SaveKeyState::Opens;
        return folder / ("save.db" + suffix);
    }

    /// The save holds the game, so a damaged one is set aside only when a backup can stand in
    /// for it; otherwise it is left for the player to rescue, and the start is refused.
    std::unique_ptr<KeyValueStore> OpenSave() {
        const auto open = [this] { return OpenEncrypted("save.db"); };
        if (backup->Keys().empty()) return open();
        return OpenOrSetAside(folder / "save.db", open, wasSaveSetAside);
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
