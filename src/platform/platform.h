#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class PlatformError;

class AnalyticsSink;
class Device;
class KeyValueStore;
class NotificationService;

/// The services that a phone would give the game, all kept in one data folder.
class Platform {
public:
    static constexpr const char* kProductName = "Saltwind";

    struct Options {
        std::filesystem::path dataFolder;
        /// No window: nothing reaches the desktop, and writes do not wait for the disk.
        bool headless = false;
        /// Where the game is rated and updated. Without one, nothing is opened.
        std::string storePageUrl;
    };

    /// "saltwind" in the user's XDG data folder.
    static std::filesystem::path DefaultDataFolder();

    /// Takes the data folder for this process. Throws a PlatformError when another game has it, or
    /// when it cannot be used.
    static void Open(const Options& options);
    static void Close();
    static bool IsOpen();
    /// One setting of a data folder, read without taking the folder: for words to a player
    /// whose game cannot start there. None when it cannot be read.
    static std::optional<std::string> PeekSetting(const std::filesystem::path& folder,
                                                  std::string_view key);

    static const Options& Settings();
    static const std::filesystem::path& DataFolder() { return Settings().dataFolder; }
    /// Random, made at the first run. It logs the player in, so it is never logged or shown.
    static const std::string& DeviceId();
    /// Where the device id came from at the opening. A folder whose "device.id" was lost has its
    /// id back from the one save in it; beside several, a new one is made and the others are kept.
    /// A damaged file with no save to take the id from gives way to a new one.
    enum class DeviceIdOrigin { File, New, Recovered, NewBesideOthers, NewForDamaged };
    static DeviceIdOrigin DeviceIdFrom();

    /// Settings and small flags.
    static KeyValueStore& PlainStore();
    /// Whether their file was found damaged at the opening, and set aside as "settings.db.damaged".
    static bool WereSettingsReset();
    /// The save record and what else must not be tampered with.
    static KeyValueStore& SecureStore();
    /// Whether "save.db" was found damaged at the opening and set aside as "save.db.damaged",
    /// which happens only when "backup.db" holds a game to go on from.
    static bool WasSaveSetAside();
    /// Whether this start moved a save that its key did not open aside, as `SetLockedSaveAside`
    /// does.
    static bool WasSaveLockedAside();
    /// Whether "save.key" opens the save and its backup, which are both sealed with it. A key that
    /// is missing where they hold entries, or that opens none of them, leaves both locked and as
    /// they are: nothing is read from them or written over them, and no new key is made.
    enum class SaveKeyState { Opens, Missing, Wrong };
    static SaveKeyState SaveKeyFrom();
    /// Why a start without the save's key is refused, and what to do.
    static PlatformError SaveKeyRefusal();
    /// Moves the locked save and backup aside, with the key that did not open them, under names
    /// ending in ".locked" (".locked.2" and on beside earlier ones), and begins both afresh under
    /// a new key. Answers where the save went.
    static std::filesystem::path SetLockedSaveAside();
    /// The last good record, in "backup.db" beside the other, so that no single damaged file
    /// takes both. A damaged backup is set aside, and the game starts without one.
    static KeyValueStore& BackupStore();
    /// The system's name and release, as "Linux 6.1.0".
    static std::string OperatingSystem();

    static Device& GetDevice();
    static AnalyticsSink& Analytics();
    static NotificationService& Notifications();

    /// Asks the main loop to end after this frame, as if the window had been closed.
    static void RequestQuit() { quitRequested = true; }
    static bool IsQuitRequested() { return quitRequested; }

private:
    static inline bool quitRequested = false;
};
