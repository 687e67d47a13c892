// The two copies of the save record. The local one is the working copy and never waits for the
// network; the server's follows it field by field, and takes over after a reinstall.

#include "app/time_ahead.h"
#include "app/user_vo.h"
#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "config/island_tables.h"
#include "config/localization.h"
#include "net/client/server_api.h"
#include "platform/device.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/stored_keys.h"
#include "shell/tools.h"
#include "shell/trusted_time.h"
#include "shell/user.h"
#include "shop/sign_in/sign_in_mgr.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/tip_mgr.h"

namespace {

constexpr int kDirtySaveSeconds = 60;
/// How many beats a marked record waits for further changes. A save costs a millisecond or two,
/// so it is never made every frame, and one beat more stays within `kMostSecondsUnsaved`.
constexpr int kMarkedBeats = 3;
static_assert(kMarkedBeats < User::kMostSecondsUnsaved);
constexpr int kSyncSeconds = 300;
constexpr std::array kFirstAvatars{"2", "13", "14", "25", "26"};
/// An avatar is the last two digits of a packed look.
constexpr int kAvatarIdLimit = 100;

/// The highest time of saving that the record in play has ever had.
int64_t latestStamp = 0;
bool hasLastSaveFailed = false;
/// Whether the settings hold this run's stage yet, which says that a game has been played here.
bool isStageStored = false;

void TellPlayer(const char* textKey) {
    ConfirmDialog::ShowOnlyOkBtn(Localization::Get(textKey), {});
}

/// Where the backup was kept before it had a file of its own.
std::string OldBackupKey(const std::string& saveKey) {
    return saveKey + ".backup";
}

/// The newest backup: in its own file, or, from before there was one, beside the save.
std::optional<UserVo> ReadBackup(const std::string& saveKey) {
    if (auto backup = UserVo::FromText(Platform::BackupStore().GetString(saveKey))) return backup;
    return UserVo::FromText(Platform::SecureStore().GetString(OldBackupKey(saveKey)));
}

void StoreStage(int stage) {
    Platform::PlainStore().SetInt(StoredKeys::PlayerStage, stage);
    isStageStored = true;
}

/// What says that this folder has been played in: the stage that the settings keep from a game that
/// has been saved, or a backup.
bool HasBeenPlayedHere(const std::string& saveKey) {
    return Platform::PlainStore().GetInt(StoredKeys::PlayerStage) > 0 ||
           Platform::BackupStore().HasKey(saveKey);
}

/// A save that is simply not there, where a game has been played, was lost with its file.
/// One that was set aside, damaged or locked, is told as such.
bool IsSaveLost(const std::string& saveKey, bool isSaveThere) {
    return !isSaveThere && HasBeenPlayedHere(saveKey) && !Platform::WasSaveSetAside() &&
           !Platform::WasSaveLockedAside();
}

/// Set once the clock has gone back: the local copy is newer than all that was stamped up to then.
std::string OutdatedUpToKey(const std::string& saveKey) {
    return saveKey + ".outdated_up_to";
}

bool IsLocalCopyNewer(const std::string& saveKey, const UserVo& local, const UserVo& server) {
    const auto outdatedUpTo =
        ParseLong(Platform::SecureStore().GetString(OutdatedUpToKey(saveKey)));
    return local.lastSavedTime > server.lastSavedTime || outdatedUpTo >= server.lastSavedTime;
}

void WriteLocalCopy(const std::string& saveKey, const UserVo& record, const std::string& text) {
    KeyValueStore& store = Platform::SecureStore();
    if (!store.SetString(saveKey, text)) {
        Log::Error("The save could not be written");
        if (!std::exchange(hasLastSaveFailed, true)) TellPlayer("save_failed");
        return;
    }
    hasLastSaveFailed = false;
    if (!isStageStored) StoreStage(record.stage);
    if (record.lastSavedTime < latestStamp) {
        store.SetString(OutdatedUpToKey(saveKey), std::to_string(latestStamp));
    }
    latestStamp = std::max(latestStamp, record.lastSavedTime);
}

/// A clock that was set back must not hold a wait up until it has caught up again.
bool IsLongerAgo(int64_t time, int seconds) {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    return time < now - seconds || time > now + 1;
}

/// The local copy. A good one becomes the backup; a bad one is moved out of the next save's way.
std::optional<UserVo> ReadLocalCopy(const std::string& saveKey) {
    if (!Platform::SecureStore().HasKey(saveKey)) return std::nullopt;
    const std::string text = Platform::SecureStore().GetString(saveKey);
    std::optional<UserVo> copy = UserVo::FromText(text);
    if (copy) {
        // The copy was read back whole from the save's own file, so it is down on disk by now.
        Platform::BackupStore().SetString(saveKey, text);
        if (copy->avatar == "0") copy->avatar = "1";
    } else {
        Log::Error("The local save cannot be read and has been kept aside");
        Platform::SecureStore().SetAside(saveKey);
        TellPlayer("save_unreadable");
    }
    return copy;
}

/// A copy from a server whose time the game did not believe is not believed beyond it either: a
/// stamp far ahead of the device's clock and of this game's own copy would pay the days up to it,
/// and then hold the game still there.
void BringBackAnImplausibleCopy(UserVo& copy, const std::optional<UserVo>& local) {
    if (!TrustedTime::IsBoundToServer() || TrustedTime::IsServers()) return;
    // It is brought back to where this game stood, which the device's clock cannot move.
    const int64_t ownStamp = local ? local->lastSavedTime : Clock::NowSeconds();
    const int64_t ahead = copy.lastSavedTime - std::max(Clock::NowSeconds(), ownStamp);
    if (ahead <= TrustedTime::kMostAheadSeconds) return;
    Log::Warn(
        "The server's copy is stamped {} s ahead of the device's clock and of this game's "
        "own; it is brought back",
        ahead);
    TimeAhead::BringBack(copy, ownStamp);
}

bool IsDayAfter(int dayOfYear, const CivilTime& today) {
    const int64_t midnight = Clock::FromUtcDate(today.year, today.month, today.day);
    return Clock::Utc(midnight - 1).dayOfYear == dayOfYear;
}

}  // namespace

void User::Load(const std::string& id, int64_t uid, const ServerFields& serverValues) {
    saveKey = userId = id;
    isLoaded = true;
    ChooseRecord(uid, serverValues);
    latestStamp = std::max(
        data->lastSavedTime,
        ParseLong(Platform::SecureStore().GetString(OutdatedUpToKey(saveKey))).value_or(0));
    // Every save stamps the rules' time, so no day that this record has seen comes round again. A
    // record bound to a distant server keeps from its own stamp: a higher one noted is where the
    // server's time brought it back from, and standing there again would pay those days once more.
    TrustedTime::KeepFrom(TrustedTime::IsBoundToServer() ? data->lastSavedTime : latestStamp);
    // Nor does a server's clock that was put back since: a day that it has shown this game once,
    // it never shows again.
    TrustedTime::KeepAtLeast(data->latestServerTime);
    if (TrustedTime::IsServers() && data->lastSavedTime > TrustedTime::NowSeconds()) {
        Log::Info("The record was saved {} s ahead of the server's time, which decides",
                  data->lastSavedTime - TrustedTime::NowSeconds());
        TimeAhead::BringBack(*data, TrustedTime::NowSeconds());
    }

    const std::optional<int> avatar = ParseInt(data->avatar);
    if (!avatar) Log::Warn("The saved avatar \"{:.20}\" is no number", data->avatar);
    data->avatar = std::to_string(avatar.value_or(1) % kAvatarIdLimit);
    // A brand-new game has been played here only once it has been saved.
    if (!data->userId.empty()) StoreStage(data->stage);
    if (uid > 0) data->uid = uid;
    if (data->userId.empty()) ClaimRecord();
    data->userId = id;
    CountLogin(uid);
}

void User::ChooseRecord(int64_t uid, const ServerFields& serverValues) {
    std::optional<UserVo> server;
    const bool isSaveThere = Platform::SecureStore().HasKey(saveKey);
    std::optional<UserVo> local = ReadLocalCopy(saveKey);
    if (serverValues.ContainsKey("lastSavedTime")) {
        lastServerData = serverValues;
        // A server that lost its data in mid-run holds only the fields that have changed since.
        const bool isWhole = server.emplace().FromKeyValues(serverValues) &&
                             serverValues.ContainsKey("uid") &&
                             IslandCfgMgr::Instance().GetDataByID(server->stage);
        if (!isWhole && local && local->uid == uid) server.reset();
    }

    if (local &&
        (!server || (local->uid == server->uid && IsLocalCopyNewer(saveKey, *local, *server)))) {
        Log::Info("Use Local Data");
        *data = std::move(*local);
    } else if (server) {
        Log::Info("Use Server Data");
        // That is another game, not an older state of this one, and may be all there is of it.
        if (local && local->uid != server->uid) Platform::SecureStore().SetAside(saveKey);
        if (IsSaveLost(saveKey, isSaveThere)) TellPlayer("save_from_server");
        BringBackAnImplausibleCopy(*server, local);
        // Only this game's own copy can say what time the server has shown it.
        server->latestServerTime = local && local->uid == server->uid ? local->latestServerTime : 0;
        *data = std::move(*server);
    } else if (auto backup = ReadBackup(saveKey)) {
        Log::Warn("Use Backup Data");
        if (IsSaveLost(saveKey, isSaveThere)) TellPlayer("save_missing");
        *data = std::move(*backup);
        // A server that did not answer may hold a newer copy, which this one must not replace.
        data->uid = uid;
    } else if (!isSaveThere && HasBeenPlayedHere(saveKey) &&
               Platform::DeviceIdFrom() != Platform::DeviceIdOrigin::NewForDamaged) {
        Log::Warn("Neither the save nor its backup holds the game played here");
        TellPlayer("save_lost");
        // Said once: until the new game is saved, nothing says that one has been played here.
        Platform::PlainStore().DeleteKey(StoredKeys::PlayerStage);
    }
    if (Platform::WasSaveSetAside()) TellPlayer("save_damaged");
}

void User::ClaimRecord() {
    data->avatar = kFirstAvatars[Random::Range(0, int{kFirstAvatars.size()})];
    data->name = fmt::format("Hero_{}", Random::Range(10'000, 100'000));
    const auto now = Clock::NowSeconds();
    EventAnalyticsMgr::UserSetOnce({{"register_time", now}, {"first_login_time", now}});
}

void User::CountLogin(int64_t uid) {
    const CivilTime today = Clock::Utc(Tools::GetSystemTimeInSeconds());
    if (today.dayOfYear != data->dayOfYear) {
        const bool isStreak = IsDayAfter(data->dayOfYear, today);
        data->continuousLoginDay = isStreak ? data->continuousLoginDay + 1 : 1;
        data->dayOfYear = today.dayOfYear;
        ++data->totalLoginDay;
        EventAnalyticsMgr::UserAdd("total_login_day", 1);
    }
    Log::Info("连续登陆天数=>{} 累计登陆天数=>{}", data->continuousLoginDay, data->totalLoginDay);
    if (const std::string dateKey = Tools::GetDateKey(); dateKey != data->loginDateKey) {
        data->loginDateKey = dateKey;
        ++data->loginAccumDay;
    }

    ++data->loginCount;
    EventAnalyticsMgr::LogEventOnce("login", "is_first", data->loginCount == 1);
    EventAnalyticsMgr::UserSet({{"stage", data->stage},
                                {"gem", data->diamond},
                                {"last_login_time", Clock::NowSeconds()},
                                {"continuous_login_day", data->continuousLoginDay},
                                {"LoginCount", data->loginCount},
                                {"ServerUid", uid}});
}

std::vector<std::string> User::GetAllSaveKeys() const {
    return UserVo::GetAllKeys();
}

void User::Save() {
    if (!isLoaded || !enableSave) return;
    isSaveDueByFrameEnd = false;
    Game::signInMgr->CalcIfNewDay();
    isMarked = false;
    beatsMarked = 0;
    const int64_t now = Tools::GetSystemTimeInSeconds();
    if (TrustedTime::IsServers()) data->latestServerTime = std::max(data->latestServerTime, now);
    // On equal stamps the server's copy wins, so a save in the second of a sync claims the next.
    data->lastSavedTime = now == lastSyncTime ? now + 1 : now;
    const WrittenRecord written = data->Write();
    WriteLocalCopy(saveKey, *data, written.text);
    if (IsLongerAgo(lastSyncTime, kSyncSeconds)) SyncDataToServer(written);
}

void User::MarkDataDirty() {
    // Marked first: before saving is allowed at the start, the mark waits for the beat.
    isMarked = true;
    if (IsLongerAgo(data->lastSavedTime, kDirtySaveSeconds)) Save();
}

void User::MarkIdleProgress() {
    // A save every few seconds for the batches alone would write megabytes an hour.
    if (IsLongerAgo(data->lastSavedTime, kDirtySaveSeconds)) Save();
}

void User::SaveMarkedRecord() {
    if (isMarked && ++beatsMarked >= kMarkedBeats) Save();
}

void User::SyncDataToServer(const WrittenRecord& written) {
    if (isSyncing || !Game::serverAPI->IsOnline()) return;
    // A record that has not been weighed against the server's copy must never replace it.
    if (data->uid == 0 || data->uid != Game::serverAPI->Uid()) return;

    ServerFields all = data->ToKeyValues(written);
    ServerFields changed;
    for (const auto& [key, text] : all) {
        const std::string* known = lastServerData.Find(key);
        if (!known || *known != text || key == "diamond") changed.Add(key, text);
    }
    lastSyncTime = Tools::GetSystemTimeInSeconds();
    isSyncing = true;
    Game::serverAPI->SaveData(
        this, changed,
        [this, all = std::move(all)] {
            lastServerData = all;
            isSyncing = false;
        },
        [this] { isSyncing = false; });
}

void User::CopyDataToClipboard() {
    data->lastSavedTime = Tools::GetSystemTimeInSeconds();
    Platform::GetDevice().SetClipboard(data->ToText());
    TipMgr::Show("数据已经拷贝到剪贴板");
}

void User::RecoverDataFromClipboard() {
    const std::string text = Platform::GetDevice().Clipboard();
    if (!UserVo::FromText(text)) {
        TipMgr::Show("剪贴板数据格式不正确，请重新拷贝");
        return;
    }
    // The managers keep the old record for the moment that is left; it is not saved again.
    isLoaded = false;
    Platform::SecureStore().SetString(saveKey, text);
    TipMgr::Show("数据已经设置OK");
    Tools::ResartApp();
}

void User::Clear() {
    isLoaded = false;
    Platform::SecureStore().DeleteKey(saveKey);
    Platform::SecureStore().DeleteKey(OldBackupKey(saveKey));
    Platform::BackupStore().DeleteKey(saveKey);
    Platform::SecureStore().DeleteKey(OutdatedUpToKey(saveKey));
    // A game wiped on purpose is not one that was lost.
    Platform::PlainStore().DeleteKey(StoredKeys::PlayerStage);
    TipMgr::ShowLoading();
    Game::serverAPI->SaveData(this, UserVo().ToKeyValues(), [] {
        TipMgr::Show("数据已经清除");
        Tools::ResartApp();
    });
}
