/*
 * Builds the island on screen and swaps it for another while a curtain hides the map. Each journey
 * prepares the new building views first, then clears the old island, calls `InitIsland` and opens
 * the matching pages. `InitIsland` finds or makes the saved record, creates the right kind of
 * island, and starts its tasks and views. The `stageType` it sets steers the later checks, so
 * anything that depends on the island being left has to run before it. Going to the background
 * stamps the time, and coming back pays for the absence.
 */
#include "islands/island_mgr.h"

#include <pugixml.hpp>

#include "activities/treasure_pass/activity_treasure_mgr.h"
#include "base/log.h"
#include "base/strings.h"
#include "config/island_tables.h"
#include "config/localization.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "events/event_mgr.h"
#include "events/event_vo.h"
#include "islands/building/building_mgr.h"
#include "islands/building/ui/building_upgrade_dialog.h"
#include "islands/island.h"
#include "islands/island_vo.h"
#include "islands/midas/midas_mgr.h"
#include "islands/offline/offline_reward_mgr.h"
#include "islands/stage_map/ui/stage_map_dialog.h"
#include "islands/task/task_destination.h"
#include "map/building_view.h"
#include "map/building_view_mgr.h"
#include "map/camera/scene_camera_controller.h"
#include "map/scenery/map_sea.h"
#include "rewards/reward_manager.h"
#include "shell/audio_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/effects/fades.h"
#include "world/new_world/new_world_mgr.h"
#include "world/surprise/suprise_reward_mgr.h"

namespace {

constexpr int kMaxBuildings = 19;
// Building ids are the island id times 1000 plus the position: position 7 on island 3 is 3007.
constexpr int kBuildingIdsPerIsland = 1000;
/// From this island on, two layouts take turns.
constexpr int kFirstSharedLayout = 51;

// Any type other than the two named gets the main voyage's island. `make_shared` matters, since
// `Island::Init` calls `shared_from_this`.
std::shared_ptr<Island> MakeIsland(StageType type) {
    switch (type) {
        case StageType::NewWorld: return std::make_shared<NewWorldIsland>();
        case StageType::EventType: return std::make_shared<EventIsland>();
        default: return std::make_shared<Island>();
    }
}

// Follows the player's stage, not the island on screen, and is null when that stage has no row.
const IslandCfg* PlayerIslandCfg() {
    return IslandCfgMgr::Instance().GetDataByID(Game::user->Stage());
}

void BehindCurtain(std::function<void()> whenCovered, std::function<void()> whenGone = {}) {
    TransitionEffectMgr::Instance().ShowEnterEffect(std::move(whenCovered), std::move(whenGone));
}

/// Each step in a frame of its own, all behind the curtain: an island and its pages together would
/// stall one frame.
void BehindCurtain(std::vector<std::function<void()>> steps) {
    TransitionEffectMgr::Instance().ShowEnterEffect(std::move(steps));
}

}  // namespace

void IslandMgr::LoadDatas() {
    const auto xml = Resources::ReadFile("Sea/maps.xml");
    if (xml) return ParseLayouts(*xml);
    Log::Error("The island layouts are missing");
}

void IslandMgr::ParseLayouts(std::string_view xml) {
    pugi::xml_document document;
    // `load_buffer` parses a copy, so the caller's text stays untouched and need not outlive the
    // call.
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        Log::Error("The island layouts cannot be read: {}", result.description());
        return;
    }
    // The first child is the map's heading.
    const pugi::xml_node heading = document.child("map").first_child();
    for (auto layout = heading.next_sibling(); layout; layout = layout.next_sibling()) {
        // Line breaks go, leaving each layout as one string. A repeated name replaces the earlier
        // layout.
        stageInfoDict[layout.attribute("name").value()] =
            Trim(ReplaceAll(layout.text().get(), "\n", ""));
    }
}

std::string IslandMgr::GetStageInfo(int id) const {
    // Shared layouts alternate by parity: 51 takes `model_1`, 52 takes `model_0`. Ids below 51 or
    // beyond `MaxStage` are looked up under their own number.
    const bool isShared = id >= kFirstSharedLayout && id <= ConstDefine::MaxStage;
    const auto found =
        stageInfoDict.find(isShared ? fmt::format("model_{}", id % 2) : std::to_string(id));
    return found != stageInfoDict.end() ? found->second : "";
}

void IslandMgr::InitIsland(int id, StageType type) {
    islandId = id;
    stageType = type;
    const IslandCfg* cfg = IslandCfgMgr::Instance().GetDataByID(id);
    if (!cfg) {
        Log::Error("IslandMgr InitIsland 岛的id错误! islandId = {}", id);
        return;
    }
    // Set before `Init`, which already pays for the absence. Any other island id leaves the
    // multiple of the player's own stage in place.
    if (id == Game::user->Stage()) userStageIncomeMultiple = BigDouble::Parse(cfg->incomeMultiple);

    const auto record = RecordOf(id);
    island = MakeIsland(type);
    island->Init(record, cfg);
    taskManager->InitTask(record->taskGroupVo, id, cfg->taskCount);
    if (islandRoot) Game::buildingViewMgr->Init();  // The rules also run without a scene.
    Game::activityTreasureMgr->StageModelChange();
}

/// A first visit makes the record, with every building locked.
std::shared_ptr<IslandVo> IslandMgr::RecordOf(int id) {
    // A reference into the map, so the assignment below stores the new record with the player.
    auto& record = Game::user->islandVos()[id];
    if (record) return record;
    record = std::make_shared<IslandVo>();
    record->islandId = id;
    for (const BuildingInfoCfg* info : GetBuildingInfoCfgs(id)) {
        record->buildings.push_back(std::make_shared<BuildingVo>());
        record->buildings.back()->buildingId = info->ID;
    }
    return record;
}

std::vector<const BuildingInfoCfg*> IslandMgr::GetBuildingInfoCfgs(int islandId) {
    std::vector<const BuildingInfoCfg*> rows;
    // Positions start at 1 and must have no gaps: the first missing row ends the list.
    for (int position = 1; position <= kMaxBuildings; ++position) {
        const auto* row =
            BuildingInfoCfgMgr::Instance().GetDataByID(islandId * kBuildingIdsPerIsland + position);
        if (!row) break;
        rows.push_back(row);
    }
    return rows;
}

// Sailing

void IslandMgr::GotoNextIsland() {
    // Fetched before `GotoNextStage` moves the player on; afterwards the same call would give the
    // next island's row and reward.
    const IslandCfg* finished = PlayerIslandCfg();
    if (!island || !finished) return;
    UIPage::ClosePage<BuildingUpgradeDialog>();
    Game::rewardMgr->ApplyReward(Game::rewardMgr->ParseReward(finished->rewardId, true),
                                 "GoToNextStage");
    Game::buildingMgr->Clear();
    taskManager->Clear();
    // The finished island's record stays with the player, so its count is put back to zero there.
    island->DataVo().taskGroupVo->taskCompletedCount = 0;
    Game::user->GotoNextStage();

    // The stage has already advanced, so these are the views of the island ahead.
    Game::buildingViewMgr->PrepareViews(Game::user->Stage());
    // `selectMax` is copied now, since `ArriveAtNextIsland` replaces `island` and the next record
    // holds a setting of its own.
    BehindCurtain([this, selectMax = island->SelectMax()] { ArriveAtNextIsland(selectMax); },
                  [] { UIPage::GetPage<StageMapDialog>()->MoveAction(); });
}

void IslandMgr::ArriveAtNextIsland(bool selectMax) {
    // Left until the curtain covers the map; cleared any earlier, the old buildings would vanish
    // in plain sight.
    Game::buildingViewMgr->Clear();
    InitIsland(Game::user->Stage(), StageType::Normal);
    island->SetSelectMax(selectMax);
    UIPage::ShowPage("TaskPage");
    UIPage::ShowPage<StageMapDialog>(Game::user->Stage());
}

// Needs an island to exist. The stamp is the moment from which the next visit counts its absence.
void IslandMgr::LeaveIsland() {
    Game::buildingMgr->Clear();
    Game::buildingViewMgr->Clear();
    taskManager->Clear();
    island->SetQuitGameTime(Tools::GetSystemTimeInSeconds());
    Game::supriseRewardMgr->HideSupriseReward();
}

void IslandMgr::GotoNormalStage(bool isOpenNewWorld) {
    auto arrive = [this] {
        LeaveIsland();
        MapSea::SetThemeIndex(MapSea::kNormalTheme);
        Game::midasMgr->Init(Game::user->MidasVo());
        // Both checks ask about the stage being left, so they have to come before `InitIsland`
        // sets the type to `Normal`.
        if (IsEventModel()) Game::eventMgr->QuitEvent();
        if (IsNewWorldModel()) Game::newWorldMgr->QuitNewWorld();
        UIPage::CloseAllUnfixedPages();
        InitIsland(Game::user->Stage(), StageType::Normal);
    };
    auto showPages = [isOpenNewWorld] {
        for (const char* page : {"HomeBottomPage", "HomeTopPage", "TaskPage"})
            UIPage::ShowPage(page);
        if (isOpenNewWorld) {
            // Back in the captain room, with the stages open where the player left them.
            TaskDestination::CaptainRoom("");
            UIPage::ShowPage("NewWorldDialog");
        }
        AudioMgr::PlayBackgroundMusic(SoundDefine::WorldMusic);
    };
    // Called ahead of the curtain, while the old island is still on screen.
    Game::buildingViewMgr->PrepareViews(Game::user->Stage());
    BehindCurtain({std::move(arrive), std::move(showPages)});
}

void IslandMgr::GotoNewWorldStage(int newWorldIslandId, std::function<void()> callBack) {
    // Sent at once, while the present island's tasks are still loaded; `LeaveIsland` clears them
    // later.
    taskManager->EmitTaskEvent(TaskEvent::StartNewWorld, 1);
    auto arrive = [=, this] {
        // Runs while the old island is still in place, unlike in `GotoEventStage`, where the
        // callback follows `LeaveIsland`.
        if (callBack) callBack();
        LeaveIsland();
        MapSea::SetThemeIndex(MapSea::kNormalTheme);
        InitIsland(newWorldIslandId, StageType::NewWorld);
        // The home bars give way to the new world's.
        for (const char* page : {"HomeTopPage", "HomeBottomPage", "TaskPage"}) {
            if (UIPage::IsOpen(page)) UIPage::ClosePage(page);
        }
    };
    auto showPages = [this] {
        // This step has a later frame to itself, so it first makes sure that the new world is
        // still the current stage.
        if (!IsNewWorldModel()) return;
        for (const char* page : {"NewWorldBottomPage", "NewWorldTaskPage", "NewWorldTopPage"}) {
            UIPage::ShowPage(page);
        }
        ShowIsland();
    };
    Game::buildingViewMgr->PrepareViews(newWorldIslandId);
    BehindCurtain({std::move(arrive), std::move(showPages)});
}

void IslandMgr::GotoEventStage(EventBase& eventBase, std::function<void()> callBack) {
    // The steps run later, when the event may be gone. They hold a handle and test it instead of
    // keeping the bare reference.
    const Handle<EventBase> event(&eventBase);
    auto arrive = [this, callBack, event] {
        // Without the event nothing is torn down, and the old island stays.
        if (!event) return;
        LeaveIsland();
        if (callBack) callBack();
        MapSea::SetThemeIndex(event->GetSeaThemeIndex());
        Game::midasMgr->Init(event->GetDataVo().midasVo);
        InitIsland(event->GetIslandId(), StageType::EventType);
    };
    auto showPages = [this, event] {
        // The type check also covers an arrival that gave up, so event pages do not open over
        // another kind of stage.
        if (!event || !IsEventModel()) return;
        for (const char* page : {"EventTaskPage", "EventBottomPage", "EventTopPage"}) {
            UIPage::ShowPage(page);
        }
        ShowIsland();
        AudioMgr::PlayBackgroundMusic(event->GetMusicName());
    };
    Game::buildingViewMgr->PrepareViews(eventBase.GetIslandId());
    BehindCurtain({std::move(arrive), std::move(showPages)});
}

// Clears the same managers as `LeaveIsland` but writes no quit time, as the record is no longer in
// use.
void IslandMgr::HaltIsland() {
    Game::buildingMgr->Clear();
    Game::buildingViewMgr->Clear();
    taskManager->Clear();
}

void IslandMgr::OnEnterBackground() {
    if (!island) return;
    // Until now the stamp may date from the island's arrival; without this, the time spent playing
    // would count as absence too.
    island->SetQuitGameTime(Tools::GetSystemTimeInSeconds());
}

void IslandMgr::OnEnterForeground() {
    if (!island) return;
    const int64_t absence = island->PayAbsence();
    // The buildings are paid in any case; this decides only about the dialog. It takes an absence
    // above the minimum, and new-world islands never show it.
    if (!IsNewWorldModel() && absence > OfflineRewardMgr::minEnterBackgroundOfflineTime) {
        Game::offlineRewardMgr->CheckShowOfflineRewardDialog(true);
    }
}

// Facts about the island

BigDouble IslandMgr::GetIncomeMultiple() const {
    return IsEventModel() ? BigDouble(1) : userStageIncomeMultiple;
}

std::string IslandMgr::GetIslandName() const {
    return Localization::Get(fmt::format("island_name_{}", islandId));
}

std::string IslandMgr::GetSeaName() const {
    return island ? Localization::Get(fmt::format("sea_name_{}", island->DataCfg()->seaAreaId))
                  : "";
}

std::string IslandMgr::GetStageTitle() const {
    const IslandCfg* cfg = PlayerIslandCfg();
    return cfg ? Localization::Get(cfg->stageTitle) : "";
}

int IslandMgr::GetStageProduceRoleId() const {
    const int stage = Game::user->Stage();
    for (const SeaAreaCfg& area : SeaAreaCfgMgr::Instance().Dict()) {
        // Both ends belong to the area, and the first match wins. A stage outside them all falls
        // back to 1.
        if (area.beginId <= stage && stage <= area.endId) return area.ID;
    }
    return 1;
}

// The map

Node* IslandMgr::IslandRoot() const {
    return islandRoot.Get();
}

void IslandMgr::SetIslandRoot(Node* root) {
    islandRoot = root;
}

void IslandMgr::ShowIsland() {
    if (islandRoot) islandRoot->SetActive(true);
}

void IslandMgr::HideIsland() {
    if (islandRoot) islandRoot->SetActive(false);
}

void IslandMgr::CameraMoveToBuiding(int index, float duration) {
    // An index without a view gives null, and the camera stays where it is.
    const BuildingView* view = Game::buildingViewMgr->GetBuildingViewByIndex(index);
    if (view) view->FrameWithCamera(view->GetCameraLookAtPoint(), duration);
}

void IslandMgr::ShowLookAtEffectByIndex(int index) {
    BuildingView* view = Game::buildingViewMgr->GetBuildingViewByIndex(index);
    if (view) view->ShowLookAtEffect();
}
