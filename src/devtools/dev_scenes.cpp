/*
 * Handles launches that ask for a developer scene in place of the normal start. Prepare comes
 * first: it records the choice that IsWithoutGame and ShowChosen later read, and adjusts the
 * launch options. The calendar then starts through StartWithoutGame, while a test scene gets its
 * page from ShowChosen.
 */
#include "devtools/dev_scenes.h"

#include <filesystem>

#include "base/log.h"
#include "devtools/calendar/tool_activity_date_mgr.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"
#include "shell/launch_options.h"
#include "shell/page_order.h"
#include "ui/ui_page.h"

namespace {

std::string chosenTestScene;
bool isWithoutGame = false;

constexpr std::string_view kPageOfScene(std::string_view scene) {
    if (scene == "battle") return "TestBattlePage";
    if (scene == "building") return "TestBuildingAnimasion";
    return "TestSkeleton";
}

}  // namespace

LaunchOptions DevScenes::Prepare(const LaunchOptions& asked) {
    LaunchOptions options = asked;
    // Both records are set anew, so an earlier call leaves nothing behind.
    chosenTestScene.clear();
    isWithoutGame = asked.devScene == kCalendar;
    if (std::ranges::count(kTestScenes, asked.devScene) == 0) return options;

    chosenTestScene = asked.devScene;
    const std::filesystem::path home =
        asked.dataDir.empty() ? Platform::DefaultDataFolder() : asked.dataDir;
    // The folder is emptied for each test run, apart from the data in home itself. kScratchFolder
    // must stay a non-empty relative name, or remove_all would reach beyond it.
    options.dataDir = home / kScratchFolder;
    std::error_code failed;
    std::filesystem::remove_all(options.dataDir, failed);
    std::filesystem::create_directories(options.dataDir, failed);
    options.offline = true;
    options.guide = false;
    options.serverUrl.clear();
    return options;
}

bool DevScenes::StartWithoutGame(const LaunchOptions& options) {
    if (options.devScene != kCalendar) return false;
    // Set before the manager is added, as its OnStart opens a page.
    UIPage::OnGetPageOlder = PageOrder;
    Scene::World()->AddChild("ToolActivityDateMgr")->Add<ToolActivityDateMgr>();
    return true;
}

bool DevScenes::IsWithoutGame() {
    return isWithoutGame;
}

bool DevScenes::IsShowing() {
    // The page opens only once the configuration has loaded, so this can be false after
    // StartWithoutGame returned true.
    return UIPage::IsOpen("ToolActivityDateView");
}

void DevScenes::ShowChosen() {
    if (chosenTestScene.empty()) return;
    Log::Info("Test scene {}", chosenTestScene);
    UIPage::ShowPage(kPageOfScene(chosenTestScene));
}
