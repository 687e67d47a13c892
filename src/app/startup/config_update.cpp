/*
 * Picks the configuration tables for this run and loads them: a newer download if one is
 * announced, else the cached download, else the packaged file. Each route goes through TryLoad,
 * which fills ConfigManager or leaves it empty for the next route to try. The stored CfgVersion
 * names the cached file and ties one start to the next. `outcome` is set here only when newer code
 * is announced or the packaged file fails as well.
 */
#include "app/startup/config_update.h"

#include "app/startup/answer_in_time.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "config/config_manager.h"
#include "config/table_schema.h"
#include "net/client/net_utils.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "shell/analytics.h"
#include "shell/const_define.h"
#include "shell/stored_keys.h"

namespace {

/// What the content server announces in "version.json".
struct Announcement {
    int cfgVersion;
    int codeVersion;
    int netTimeOut;

    // All or nothing: text that is not JSON, or one number missing, gives no announcement. So does
    // a time-out of "0", since the value becomes the limit of later waits.
    static std::optional<Announcement> Parse(const std::string& text) {
        const Json json = Json::Parse(text).value_or(Json());
        const auto cfg = ParseInt(json["cfg_ver"].AsString());
        const auto code = ParseInt(json["code_ver"].AsString());
        const auto timeOut = ParseInt(json["net_timeout"].AsString());
        if (!cfg || !code || !timeOut || *timeOut <= 0) return std::nullopt;
        return Announcement{*cfg, *code, *timeOut};
    }
};

std::string FileName(int version) {
    return fmt::format("Config_{}.data", version);
}

std::filesystem::path CachedFile(int version) {
    return Platform::DataFolder() / FileName(version);
}

// With nothing stored this is the packaged version, which LoadCached turns down, so the start goes
// on to the packaged file.
int CachedVersion() {
    return Platform::SecureStore().GetInt(StoredKeys::CfgVersion, ConstDefine::CfgVersion);
}

// Finds the file through the stored number, so it must run before a new number is written. A file
// already gone is no error.
void ForgetCachedFile() {
    std::error_code ignored;
    std::filesystem::remove(CachedFile(CachedVersion()), ignored);
    Platform::SecureStore().DeleteKey(StoredKeys::CfgVersion);
}

auto Fetch(Owner* owner, const std::string& file) {
    return AnswerInTime<std::string>(owner, [&](auto done) {
        NetUtils::DownLoadFile(owner, file, [done](bool ok, const std::string& text) {
            if (!ok) Log::Warn("文件请求失败{}", text);
            // A failed request ends as a silent server does, with no value, so callers have one
            // case to handle.
            done(ok ? std::optional(text) : std::nullopt);
        });
    });
}

std::optional<std::string> ReadPackaged() {
    return ReadFile(AssetsFolder().concat(ConfigManager::kPackagedFile));
}

/// What the packaged file holds, which a newer one must hold too. A packaged file that cannot be
/// read holds nothing; the start finds that out when it falls back to it.
ConfigManager::Contents PackagedContents() {
    ConfigManager::Contents contents;
    try {
        if (const auto file = ReadPackaged()) {
            ConfigManager::LoadBytes(*file);
            contents = ConfigManager::TakeContents();
        }
    } catch (const ConfigError&) {
    }
    // The packaged tables were loaded into the shared ConfigManager only to be listed, and must
    // not mix with those loaded next. This also clears up after a load that threw.
    ConfigManager::Clear();
    return contents;
}

/// Leaves the tables full and the version noted, or else empty.
bool TryLoad(const std::optional<std::string>& file, int version) {
    if (!file) return false;
    TableSchema::ReadWindowsNear(Clock::NowSeconds());
    try {
        // Must come before the real load, because PackagedContents empties the tables. The
        // packaged version is not measured against itself, so it gets an empty list.
        const ConfigManager::Contents expected =
            version == ConstDefine::CfgVersion ? ConfigManager::Contents() : PackagedContents();
        ConfigManager::LoadBytes(*file);
        if (const auto missing = ConfigManager::MissingEssentials())
            throw ConfigError("it has no rows for " + *missing);
        if (const auto missing = ConfigManager::MissingFrom(expected))
            throw ConfigError("it lacks " + *missing + " that the packaged one has");
    } catch (const ConfigError& error) {
        Log::Warn("Configuration {} is unusable: {}", version, error.what());
        ConfigManager::Clear();
        return false;
    }
    // The version in use, which can differ from the cached CfgVersion: if a download loads but
    // cannot be written to disk, only this number moves.
    Platform::SecureStore().SetInt(StoredKeys::UsingCfgVersion, version);
    return true;
}

}  // namespace

Routine ConfigUpdate::Run() {
    if (!ConstDefine::IsNetOpen) co_return LoadPackaged();

    EventAnalyticsMgr::LogEvent("update_check_start");
    EventAnalyticsMgr::timeEvent("update_check_end");
    auto request = Fetch(this, "version.json");
    const std::optional<std::string> text = co_await request;
    if (const auto announced = Announcement::Parse(text.value_or(""))) {
        EventAnalyticsMgr::LogEvent("update_check_end");
        // Already applies to the download below, whose wait reads it.
        ServerAPI::TimeOut = announced->netTimeOut;
        // Comes before the tables are considered: with newer code announced, none are loaded.
        if (announced->codeVersion > ConstDefine::CodeVersion) {
            Platform::SecureStore().SetInt(StoredKeys::CodeVersion, announced->codeVersion);
            outcome = Outcome::NewCodeVersion;
            co_return;
        }
        // With 10 packaged and 12 cached, an announced 12 is not fetched and 13 is. With 14
        // packaged over that same cache, 13 is not fetched either.
        if (announced->cfgVersion > std::max(CachedVersion(), ConstDefine::CfgVersion)) {
            co_await Download(announced->cfgVersion);
            co_return;
        }
    }
    if (!LoadCached(CachedVersion())) LoadPackaged();
}

Routine ConfigUpdate::Download(int version) {
    Log::Info("Cfg Has Update version=> {}", version);
    EventAnalyticsMgr::LogEvent("update_download_start");
    EventAnalyticsMgr::timeEvent("update_download_end");
    auto request = Fetch(this, FileName(version));
    const std::optional<std::string> file = co_await request;
    // The last good download stays in use until a better one comes.
    if (!TryLoad(file, version)) {
        if (!LoadCached(CachedVersion())) LoadPackaged();
        co_return;
    }

    EventAnalyticsMgr::LogEvent("update_download_end");
    // The new file is written first, then the old one dropped, then the number stored. If writing
    // fails, the old file and number stay for the next start, while this run keeps the tables just
    // loaded. The version is above the cached one, so the names differ and the new file is not the
    // one removed.
    if (WriteFileAtomically(CachedFile(version), *file)) {
        ForgetCachedFile();
        Platform::SecureStore().SetInt(StoredKeys::CfgVersion, version);
    }
}

bool ConfigUpdate::LoadCached(int version) {
    // After a game update the package may have caught up: a cached 12 is ignored beside a packaged
    // 12 or 14.
    if (version <= ConstDefine::CfgVersion) return false;
    Log::Info("Using Cached Cfg {}", FileName(version));
    if (TryLoad(ReadFile(CachedFile(version)), version)) return true;
    ForgetCachedFile();  // So that the next start downloads it again.
    return false;
}

void ConfigUpdate::LoadPackaged() {
    Log::Info("Using Package Cfg");
    // Nothing is left to fall back on, so a failure here leaves the tables empty and is told
    // through `outcome`.
    if (!TryLoad(ReadPackaged(), ConstDefine::CfgVersion)) outcome = Outcome::PackageDamaged;
}
