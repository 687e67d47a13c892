/*
 * Builds the map of the current island from a comma-separated layout and runs it until Clear. Init
 * turns the layout's slots into building cells, views and statues, then hands their positions to
 * the camera, the walkers' paths, the scenery and the carriers; later steps read what earlier ones
 * made, so their order matters. The list buildingViews is shared by ticking, lookups, sign
 * rectangles and selection. A selection change brings the camera to a building, and its end brings
 * it back to the place saved at the start. Clear has to come before another Init, which only adds
 * to the list.
 */
#include "map/building_view_mgr.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "config/island_tables.h"
#include "engine/scene/scene.h"
#include "events/event_base.h"
#include "events/event_kind.h"
#include "events/event_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "map/building_info_view.h"
#include "map/building_view.h"
#include "map/camera/camera_keep_clear.h"
#include "map/camera/scene_camera_controller.h"
#include "map/input/platform_raycast.h"
#include "map/map_grid.h"
#include "map/scenery/island_scenery.h"
#include "map/scenery/islet.h"
#include "map/scenery/map_sea.h"
#include "map/walkers/ai_agent.h"
#include "map/walkers/ai_world_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "ui/guide/guide_pointer.h"
#include "world/surprise/carriers.h"

namespace {

constexpr Vec2 kRockOffset{0, 0.5f};
/// The view rectangle lies this far inside the outermost buildings, which keeps them in sight.
constexpr Vec2 kViewInset{4.5f, 2.5f};
// Zooming and moving share this time on the way back, so both end together.
constexpr float kSelectSeconds = 0.2f;
/// How far beyond the outermost buildings the flying boat appears and vanishes.
constexpr float kBoatMargin = 4;

// Null stands for a slot without a building: a value below 1, or one of the two statue numbers,
// which must not reach the lookup by index.
std::shared_ptr<Building> BuildingOfSlot(int value) {
    const bool isRock = value == BuildingViewMgr::PvpRankRockMapId ||
                        value == BuildingViewMgr::StageCompetitionRockId;
    return value < 1 || isRock ? nullptr : Game::buildingMgr->GetBuildingByIndex(value);
}

/// A statue is made when a layout first has it, and kept. Answers whether this layout has it.
bool PlaceRock(Handle<Node>& rock, const char* res, int mapId, const std::vector<int>& layout,
               bool isShown) {
    // Hidden before the search, so a statue kept from an earlier layout does not stay on screen
    // when this one has no place for it.
    if (rock) rock->SetActive(false);
    const auto slot = std::ranges::find(layout, mapId);
    if (slot == layout.end()) return false;
    if (!rock) rock = ResMgr::GetMapObject(res).Instantiate(Game::islandMgr->IslandRoot(), false);
    const Vec2 cell = BuildingViewMgr::GetBuldingPosByIndex(int(slot - layout.begin()));
    rock->SetWorldPosition(cell + kRockOffset);
    rock->SetActive(isShown);
    rock->Get<Islet>()->Dress(mapId);
    return true;
}

}  // namespace

void BuildingViewMgr::Init() {
    // The routine looks through buildingViews between frames, so it ends before the list is filled
    // anew.
    preparing.Stop();
    MapSea::SetSeaArea(Game::islandMgr->GetIsland()->DataCfg()->seaAreaId);
    const std::vector<int> layout = ReadLayout();
    InitBuildings(layout);
    PlaceRocks(layout);
    FrameBuildings();
    InitAIWorld();
    InitScenery(layout);
    SetCarrierRoutes();
    // Comes after InitAIWorld and InitScenery, because SendOutPeople puts agents on connected
    // paths and uses the scenery without a null check. The people of a locked building stay
    // inactive until BuildingRaised.
    for (BuildingView* view : buildingViews) {
        if (!view->GetdataBuilding()->IsLocked()) SendOutPeople(*view);
    }

    // The camera gets a function, not a list, so each time it looks for a resting place it weighs
    // the signs shown at that moment.
    Game::cameraController->SetSigns([this] { return SignsInWorld(); });
    const auto special = Game::IsEventStage() ? Game::eventMgr->specialBuilding : nullptr;
    Game::islandMgr->CameraMoveToBuiding(special ? special->Index() : 1, 0);
    subscriptions.On(*Game::buildingMgr, BuildingMgr::Event::SelectBuildingChange, this,
                     &BuildingViewMgr::EventSelectBuildingChange);
    PlatformRaycast::OnPressEmptyDelayCall.Set(this, [this](bool isPress) { PressEmpty(isPress); });
    // Sent last, so that listeners find views, paths and scenery in place.
    Emit(Event::BuildingViewInitFinished);
}

void BuildingViewMgr::PrepareViews(int islandId) {
    preparing.Stop();
    if (Game::islandMgr->IslandRoot())
        preparing = Routines::Start(this, PrepareViewsOneAFrame(islandId));
}

Routine BuildingViewMgr::PrepareViewsOneAFrame(int islandId) {
    for (const BuildingInfoCfg* info : IslandMgr::GetBuildingInfoCfgs(islandId)) {
        const BuildingCfg* kind = BuildingCfgMgr::Instance().GetDataByID(info->buildingId);
        // A kind on screen now is kept when the island is left, and serves again.
        const bool isInUse = std::ranges::any_of(buildingViews, [&](const BuildingView* view) {
            return view->GetdataBuilding()->GetId() == info->buildingId;
        });
        if (!kind || isInUse) continue;
        // Not in the frame that asked, which has its own work.
        co_await Wait::NextFrame();
        BuildingView::PrepareBuildingView(*kind);
    }
}

// Panels and arrow are measured once per tick and serve for every view.
void BuildingViewMgr::Tick(float dt) {
    const std::vector<Rect> panels = CameraKeepClear::ShownPanels();
    // A newcomer follows the guide's arrow to whatever it lies on, so while it points at a button
    // of the pages a plate keeps clear of it as it does of the bars, or takes no taps.
    const Rect arrow = GuidePointer::SweepOverPages();
    for (BuildingView* view : buildingViews) {
        view->Tick(dt);
        if (BuildingInfoView* info = view->InfoView()) info->FadeUnder(panels, arrow);
    }
    if (scenery) scenery->Tick(dt);
}

void BuildingViewMgr::Clear() {
    // Needs the views still in the list, since Deselect turns their info on again.
    if (curSelectBuildingView) Deselect();
    Game::aIWorldMgr->Clear();
    if (scenery) std::exchange(scenery, {})->GetNode()->Destroy();
    subscriptions.Clear();
    PlatformRaycast::OnPressEmptyDelayCall.Remove(this);
    // The list is emptied before the views are cleared, so nothing that looks a view up meanwhile
    // gets one that is being taken down. The statues are left alone, as PlaceRock uses them again.
    for (BuildingView* view : std::exchange(buildingViews, {})) view->Clear();
}

// Laying the island out

Vec2 BuildingViewMgr::GetRowCol(int index) {
    // Slots run along a row first. If GridCount were 5, slot 7 would give x = 7 % 5 = 2 and y = 7
    // / 5 = 1, so column 2 of row 1.
    return {float(index % MapGrid::GridCount), float(index / MapGrid::GridCount)};
}

Vec2 BuildingViewMgr::GetBuldingPosByIndex(int index) {
    return MapGrid::Position(GetRowCol(index));
}

std::vector<int> BuildingViewMgr::ReadLayout() {
    const int mapId = ParseInt(Game::islandMgr->GetIsland()->DataCfg()->mapRes).value_or(0);
    std::vector<int> layout;
    for (const auto& entry : Split(Game::islandMgr->GetStageInfo(mapId), ',')) {
        const auto value = ParseInt(Trim(entry));
        if (!value) Log::Error("The layout of map {} has the entry \"{}\"", mapId, entry);
        // A bad entry still takes up its slot, as an empty 0, because the position in the list
        // decides the cell. From "3,x,1" comes 3, 0, 1, and building 1 stays in slot 2.
        layout.push_back(value.value_or(0));
    }
    return layout;
}

void BuildingViewMgr::InitBuildings(const std::vector<int>& layout) {
    // Every building gets its cell before any view is made: a view looks for its neighbours.
    std::vector<std::pair<std::shared_ptr<Building>, int>> placed;
    for (int slot = 0; slot < std::ssize(layout); ++slot) {
        const auto building = BuildingOfSlot(layout[slot]);
        if (!building) continue;
        const Vec2 cell = GetRowCol(slot);
        // GetRowCol answers with the column in x and the row in y, while SetRowCol takes the row
        // first.
        building->SetRowCol(int(cell.y), int(cell.x));
        placed.emplace_back(building, slot);
    }
    for (const auto& [building, slot] : placed) AddView(building, slot);
}

void BuildingViewMgr::AddView(const std::shared_ptr<Building>& building, int slot) {
    BuildingView* view = BuildingView::CreateBuildingView(building, GetBuldingPosByIndex(slot));
    if (!view) return;
    // GetBuildingViewByRowCol finds a view by this slot number.
    view->PosIndex = slot;
    if (building->IsSpecailBuilding()) {
        view->SetSpecailBuilingIconSp(Game::eventMgr->GetCurEvent()->GetRumIconSprite());
    }
    buildingViews.push_back(view);
}

void BuildingViewMgr::PlaceRocks(const std::vector<int>& layout) {
    const bool isNormal = Game::islandMgr->IsNormalModel();
    // The flag tells that the layout has a place for the statue, even when the statue is hidden
    // because the island is not in its normal model.
    hasPvpRankRock = PlaceRock(pvpRankRock, "PvPRankRock", PvpRankRockMapId, layout, isNormal);
    // The race's statue comes and goes with the race by itself, which may start on this island;
    // it asks whether the island has its place as soon as it is shown.
    hasStageCompetitionRock = std::ranges::find(layout, StageCompetitionRockId) != layout.end();
    PlaceRock(activityStageCompetitionRock, "ActivityStageCompetitionRock", StageCompetitionRockId,
              layout, isNormal);
}

void BuildingViewMgr::FrameBuildings() const {
    const Vec2 first = buildingViews.empty() ? Vec2{} : buildingViews.front()->Position();
    // Starts at a real building and not at the origin, which would otherwise stretch the extent.
    // With no views it stays a point at zero.
    Rect extent{first, first};
    for (const BuildingView* view : buildingViews) extent = extent.Including(view->Position());
    // The statues stand one step beside them, and the camera can go and look at them.
    if (hasStageCompetitionRock && activityStageCompetitionRock) {
        extent = extent.Including(activityStageCompetitionRock->WorldPosition());
    }
    // The handle alone is not enough: a statue kept from an earlier layout still has its old
    // position.
    if (hasPvpRankRock && pvpRankRock) extent = extent.Including(pvpRankRock->WorldPosition());
    // The camera's middle may go half a view beyond this rectangle. With the outermost building at
    // x = -10, the rectangle begins at -5.5; at the limit the right edge of the screen lies at
    // -5.5, which leaves the building 4.5 units inside it.
    Game::cameraController->SetViewRect(extent.min + kViewInset, extent.max - kViewInset);
    std::vector<Vec2> islands;
    for (const BuildingView* view : buildingViews) islands.push_back(view->Position());
    // The camera uses these to keep at least one islet in view at the corners of the rectangle.
    // Statues are not among them, so a statue alone does not count as land in sight.
    Game::cameraController->SetIslands(std::move(islands));
}

std::vector<Rect> BuildingViewMgr::SignsInWorld() const {
    std::vector<Rect> signs;
    for (const BuildingView* view : buildingViews) {
        const BuildingInfoView* info = view->InfoView();
        if (info && info->IsSignShown()) signs.push_back(info->SignInWorld());
    }
    return signs;
}

void BuildingViewMgr::BuildingRaised(BuildingView& view) {
    SendOutPeople(view);
    // A building just bought is where the player looks: its plate, and the build button of the
    // next, come out from under the panels, unless the player has moved on meanwhile.
    const BuildingInfoView* info = view.InfoView();
    SceneCameraController& camera = *Game::cameraController;
    // A sign wholly off the screen has an empty intersection with it, and then the camera is not
    // pulled back to the building.
    const Rect screen{{}, Scene::ScreenSize()};
    if (info && !camera.IsHeld() && !info->SignOnScreen().Intersection(screen).IsEmpty()) {
        camera.KeepClear(info->Sign());
    }
}

void BuildingViewMgr::InitAIWorld() {
    for (BuildingView* view : buildingViews) {
        // Agents wait inactive until SendOutPeople puts them on a path.
        for (AIAgentBase* agent : view->Agents()) agent->SetActive(false);
        AIPath* cell = view->GetAIPath();
        if (!cell) continue;
        const Building& building = *view->GetdataBuilding();
        // A view may have served before, so its path is emptied before it takes this building's
        // index and cell.
        cell->Clear();
        cell->Init(building.Index(), building.Row(), building.Col());
        cell->IsUnlocked = !building.IsLocked();
        cell->view = view;
        Game::aIWorldMgr->AddAIPath(cell);
    }
    // Done once, after the loop, so that every cell is there to be joined to its neighbours.
    Game::aIWorldMgr->ConnetctAIPath();
}

void BuildingViewMgr::InitScenery(const std::vector<int>& layout) {
    std::multimap<int, Vec2> cellsByValue;
    for (int slot = 0; slot < std::ssize(layout); ++slot) {
        // The map sorts cells by layout value, not by slot, and keeps cells that share a value.
        // The layout 3, 0, 1 gives the cell of slot 2 first, then that of slot 0. Statues count
        // too, as their numbers are positive.
        if (layout[slot] > 0) cellsByValue.emplace(layout[slot], GetRowCol(slot));
    }
    const auto cells = cellsByValue | std::views::values;
    scenery = Game::islandMgr->IslandRoot()->AddChild("scenery")->Add<IslandScenery>();
    const std::vector<std::string_view> decorations =
        Game::IsEventStage() ? Game::eventMgr->GetCurEvent()->Kind().Decorations()
                             : std::vector<std::string_view>{};
    scenery->Populate(Game::islandMgr->GetIslandId(), {cells.begin(), cells.end()}, decorations);
}

void BuildingViewMgr::SetCarrierRoutes() {
    const Vec2 first = buildingViews.empty() ? Vec2{} : buildingViews.front()->Position();
    Rect extent{first, first};
    for (const BuildingView* view : buildingViews) extent = extent.Including(view->Position());
    const Vec2 size = extent.max - extent.min;
    Carriage::SetCenterPoint({}, size.x, size.y);
    if (scenery) {
        Node* roads = ResMgr::GetMapObject("CarriageRoads").Instantiate(scenery->GetNode());
        if (roads) roads->Get<CarriageRoads>()->Lay(Carriage::Paths());
    }
    const Vec2 middle = (extent.min + extent.max) / 2;
    // One reach for both axes makes the boat's way an even diagonal. For an extent of 20 by 12 it
    // is 20 / 2 + 4 = 14, so the boat goes from 14 below the middle to 14 above it on x and y
    // alike.
    const float reach = std::max(size.x, size.y) / 2 + kBoatMargin;
    FlyBoart::SetBoartPath(middle - Vec2{reach, reach}, middle + Vec2{reach, reach});
}

void BuildingViewMgr::SendOutPeople(BuildingView& view) {
    for (AIAgentBase* agent : view.Agents()) {
        agent->SetActive(true);
        agent->BeginOn(view.GetAIPath());
        Game::aIWorldMgr->AddAgent(agent);
    }
    // Agents cross by the gates, so the bridges that have none are left to the strollers.
    const auto bridge = view.BridgeTo(-1);
    if (!bridge || BuildingShow::GateOf(*bridge) != Dir::None) return;
    // Looked up only once a bridge without a gate is known, because a failed lookup logs an error.
    const BuildingView* previous = GetBuildingViewByIndex(view.GetdataBuilding()->Index() - 1);
    if (previous) scenery->AddStrollers(previous->Position(), view.Position());
}

BuildingView* BuildingViewMgr::GetBuildingViewByIndex(int buidingIndx) const {
    for (BuildingView* view : buildingViews) {
        if (view->GetdataBuilding()->Index() == buidingIndx) return view;
    }
    Log::Error("GetBuildingViewByIndex 获取建筑view 错误 buidingIndx = {}", buidingIndx);
    return nullptr;
}

BuildingView* BuildingViewMgr::GetBuildingViewByRowCol(int row, int col) const {
    // Tested first, as a column past the edge would run into the next row: in a grid of 5, row 1
    // and column 5 give 10, the slot of row 2, column 0.
    if (BuildingMgr::IsInvalidRowCol(row, col)) return nullptr;
    const auto found =
        std::ranges::find(buildingViews, row * MapGrid::GridCount + col, &BuildingView::PosIndex);
    return found != buildingViews.end() ? *found : nullptr;
}

// Selection

void BuildingViewMgr::EventSelectBuildingChange(const std::shared_ptr<Building>& building) {
    building ? Select(*building) : Deselect();
    Game::islandMgr->ResetTaskUIVisible(!building);
}

void BuildingViewMgr::Select(const Building& building) {
    BuildingView* selected = GetBuildingViewByIndex(building.Index());
    // Without a view, the earlier selection and the camera stay as they are.
    if (!selected) return;
    for (BuildingView* view : buildingViews) view->SetShowBuildingInfo(view == selected);

    SceneCameraController& camera = *Game::cameraController;
    // Only a selection made from none saves the camera. Going straight from one building to
    // another keeps the saved place, so Deselect returns to where the player was before the first.
    const bool isFirst = !std::exchange(curSelectBuildingView, selected);
    if (isFirst) {
        lastOrthoSize = camera.OrthographicSize();
        lastCameraPos = camera.CameraPosition();
    }
    // Has to precede SetEnabled(false): stopping an animation that blocks control, such as the way
    // back from a selection, turns the controller on again.
    camera.StopAnimations();
    camera.SetEnabled(false);
    selected->FrameWithCamera(selected->GetCameraPoint(), isFirst ? kSelectSeconds : 0);
    camera.ScaleTo(SceneCameraController::minOthographicSize, kSelectSeconds);
}

void BuildingViewMgr::Deselect() {
    // A call with nothing selected ends here; otherwise it would send the camera to an outdated
    // place.
    if (!std::exchange(curSelectBuildingView, nullptr)) return;
    Game::cameraController->ScaleTo(lastOrthoSize, kSelectSeconds);
    // Blocking control is what frees the camera again: Select turned the controller off, and the
    // end of a blocking move turns it on. While it is off, CheckBounds lets the saved position
    // through unchanged.
    Game::cameraController->MoveToPosition(lastCameraPos, kSelectSeconds, {}, true);
    for (BuildingView* view : buildingViews) view->SetShowBuildingInfo(true);
}

void BuildingViewMgr::PressEmpty(bool isPress) {
    for (BuildingView* view : buildingViews) view->SetIsShowBuidingLevelInfo(isPress);
}
