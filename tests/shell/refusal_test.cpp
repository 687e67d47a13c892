#include <sqlite3.h>

#include <gtest/gtest.h>

#include "app/launch.h"
#include "base/files.h"
#include "config/localization.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/platform_error.h"
#include "shell/seting.h"

namespace {

/// What opening the folder refused, or nothing when it opened.
std::optional<PlatformError> RefusalToOpen(const std::filesystem::path& folder) {
    try {
        Platform::Open({.dataFolder = folder, .headless = true});
    } catch (const PlatformError& refusal) {
        return refusal;
    }
    Platform::Close();
    return std::nullopt;
}

}  // namespace

TEST(Refusal, IsSaidInThePlayersOwnLanguage) {
    TemporaryFolder folder;
    Platform::Open({.dataFolder = folder.Path(), .headless = true});
    Platform::PlainStore().SetString(Seting::kLanguageKey, "hk");
    const std::optional<PlatformError> inUse = RefusalToOpen(folder.Path());
    ASSERT_TRUE(inUse);

    // The choice stored in the folder is read while another game holds it; the one asked for
    // comes first, and a folder without one goes by the desktop.
    EXPECT_EQ(Launch::RefusalLanguage({.dataDir = folder.Path()}, "en_GB"), "hk");
    EXPECT_EQ(Launch::RefusalLanguage({.dataDir = folder.Path(), .language = "cn"}, ""), "cn");
    TemporaryFolder empty;
    for (const auto& [locale, language] : {std::pair{"zh_CN", "cn"}, {"zh_HK", "hk"}, {"", "en"}})
        EXPECT_EQ(Launch::RefusalLanguage({.dataDir = empty.Path()}, locale), language) << locale;
    Platform::Close();

    const std::filesystem::path save = folder.Path() / "save.db";
    // Another program that holds the save shuts the game out until it lets go.
    sqlite3* holder = nullptr;
    sqlite3_open(save.c_str(), &holder);
    for (const char* sql :
         {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE", "CREATE TABLE held(x)"})
        ASSERT_EQ(sqlite3_exec(holder, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    const std::optional<PlatformError> held = RefusalToOpen(folder.Path());
    sqlite3_close(holder);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Key(), "refusal_store_busy");

    WriteFileAtomically(save, std::string(5000, 'x'));
    const std::optional<PlatformError> damaged = RefusalToOpen(folder.Path());
    ASSERT_TRUE(damaged);

    for (const PlatformError& refusal : {*inUse, *held, *damaged}) {
        std::map<std::string, std::string> said;
        for (const char* language : {"en", "cn", "hk"}) {
            Localization::SwitchLanguage(language);
            said[language] = Launch::Explain(refusal);
            SCOPED_TRACE(said[language]);
            EXPECT_TRUE(Localization::Exists(refusal.Key()));
            EXPECT_NE(said[language].find(refusal.Values().front()), std::string::npos);
        }
        EXPECT_NE(said["cn"], said["en"]);
        EXPECT_NE(said["hk"], said["cn"]);
    }
    EXPECT_NE(Launch::Explain(*damaged).find(save.string()), std::string::npos);
}
