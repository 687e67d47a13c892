#include "drive/gallery.h"

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "config/config_manager.h"
#include "drive/child_process.h"
#include "drive/failure.h"
#include "drive/mid_game.h"
#include "engine/layout/layout.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "map/building_view_mgr.h"

namespace {

std::map<std::string, Gallery::Exhibit>& ExhibitsByName() {
    static std::map<std::string, Gallery::Exhibit> exhibits;
    return exhibits;
}

/// By name, so that their order does not depend on the linker.
std::map<std::string, void (*)(UserVo&)>& Furnishers() {
    static std::map<std::string, void (*)(UserVo&)> furnishers;
    return furnishers;
}

/// Long enough for the curtain to come down on one island and rise on the next.
constexpr double kSailHomeSeconds = 10;

/// Every exhibit sets its page up from the home island. One opened before may have left the player
/// on an event's island or in the new world, whose captains and buildings are that island's own:
/// the captains of the home game are not there to be found, so the player sails home first.
void ComeHome() {
    if (Game::islandMgr->IsNormalModel()) return;
    Game::islandMgr->GotoNormalStage(false);
    const bool isHome = Player::WaitUntil(
        [] { return Game::islandMgr->IsNormalModel() && UIPage::IsOpen("HomeBottomPage"); },
        kSailHomeSeconds);
    if (!isHome) throw Failure("the player did not come home from the last page's island");
}

/// How many exhibits are being opened, one within the other.
int exhibitsOpening = 0;

struct Opening {
    Opening() { ++exhibitsOpening; }
    ~Opening() { --exhibitsOpening; }
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;
};

}  // namespace

const std::map<std::string, Gallery::Exhibit>& Gallery::Exhibits() {
    return ExhibitsByName();
}

bool Gallery::Add(const char* name, Exhibit exhibit) {
    return ExhibitsByName().emplace(name, exhibit).second;
}

bool Gallery::Add(const char* name, void (*furnish)(UserVo&)) {
    return Furnishers().emplace(name, furnish).second;
}

// Builds every layout to see which are pages; in a child, since this process must stay unused.
std::set<std::string> Gallery::PageNames() {
    const TemporaryFolder scratch;
    const auto list = scratch.Path() / "pages";
    ChildProcess([&list] {
        Log::SetConsoleLevel(Log::Level::Off);
        std::vector<std::string> names;
        for (const std::string& path : Layout::AllPaths()) {
            const Node* view = path.starts_with("UI/")
                                   ? Layout::Instantiate(path, Scene::Backstage(), false)
                                   : nullptr;
            if (view && view->Get<UIPage>())
                names.push_back(std::filesystem::path(path).filename());
        }
        return WriteFileAtomically(list, Join(names, " ")) ? 0 : 1;
    }).Wait("listing the pages");

    const std::string names = ReadFile(list).value_or("");
    if (names.empty()) throw Failure("the pages could not be listed");
    const std::vector<std::string> each = Split(names, ' ');
    return {each.begin(), each.end()};
}

void Gallery::OpenOnTab(const std::string& page, const std::string& tab) {
    BeginOpening();
    UIPage::ShowPage(page);
    if (!tab.empty()) Player::Tap(tab);
}

void Gallery::Arrive(int islandId) {
    Game::buildingMgr->Clear();
    Game::islandMgr->taskManager->Clear();
    Game::buildingViewMgr->Clear();
    Game::user->SetStage(islandId);
    Game::islandMgr->InitIsland(islandId, StageType::Normal);
    UIPage::ShowPage("TaskPage");
}

void Gallery::Open(const std::string& name) {
    // An exhibit that opens another page on the way has set up its own island.
    if (exhibitsOpening == 0) ComeHome();
    if (Exhibits().contains(name)) {
        const Opening opening;
        return Exhibits().at(name).open();
    }
    if (Layout::PathOf(name).empty()) throw Failure("there is no page \"{}\"", name);
    UIPage::ShowPage(name);
}

void Gallery::BeginOpening() {
    if (onBeginOpening) onBeginOpening();
}

UserVo Gallery::MidGame() {
    ConfigManager::LoadConfig((AssetsFolder() / "Config/Config.data").string());
    UserVo record = PlainMidGame();
    for (const auto& [name, furnish] : Furnishers()) furnish(record);
    ConfigManager::Clear();
    return record;
}
