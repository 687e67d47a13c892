/*
 * Ties a building's data to its node on the map, from the pool and back. `CreateBuildingView`
 * takes or makes a view and binds it, `Tick` then advances production and the overlay, and `Clear`
 * unbinds the view and files it under the building's id. An unlock runs through callbacks: the
 * previous building's view lays the bridge, this one raises the building, and `FinishUnlock` opens
 * it for play. `isNewBuilding` marks that stretch, holding back the animation status and hiding
 * the overlay.
 */
#include "map/building_view.h"

#include "base/log.h"
#include "config/island_tables.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "events/event_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "map/animation/building_animation.h"
#include "map/building_info_view.h"
#include "map/building_view_mgr.h"
#include "map/camera/scene_camera_controller.h"
#include "map/input/platform_click.h"
#include "map/scenery/islet.h"
#include "map/walkers/ai_agent.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "ui/guide/guide_mgr.h"
#include "ui/ui_page.h"

REGISTER_COMPONENT(BuildingView);

namespace {

constexpr std::string_view kUpgradeDialog = "BuildingUpgradeDialog";
constexpr Vec2 kUpgradeEffectOffset{0, -4.93f};
/// A selected building stands left of the middle by this share of the screen's width.
constexpr float kSelectionShift = 0.15f;

/// Released views by kind; an island has each kind once at most.
std::map<int, Handle<BuildingView>> dictBuildings;
// Finished upgrade effects, shared by the views. An entry may have lost its skeleton, so it is
// checked when taken out.
std::vector<Handle<Skeleton>> effctQueue;

Vec2 CellOf(const Building& building) {
    return {float(building.Col()), float(building.Row())};
}

}  // namespace

BuildingView* BuildingView::CreateBuildingView(const std::shared_ptr<Building>& building,
                                               Vec2 pos) {
    // Taking the view out leaves an empty handle in the pool, so the same view cannot be handed
    // out twice. A kind not seen before gives an empty handle too, and leads to a new instance.
    BuildingView* view = std::exchange(dictBuildings[building->GetId()], {}).Get();
    if (!view) {
        const Prefab prefab = ResMgr::GetBuildingView(building->DataCfg()->res);
        const Node* node = prefab.Instantiate(Game::islandMgr->IslandRoot(), false);
        view = node ? node->Get<BuildingView>() : nullptr;
    }
    if (!view) {
        Log::Error("Building {} has no view", building->DataCfg()->res);
        return nullptr;
    }
    view->GetNode()->SetWorldPosition(pos);
    view->InitBuildingView(building);
    return view;
}

void BuildingView::PrepareBuildingView(const BuildingCfg& kind) {
    Handle<BuildingView>& kept = dictBuildings[kind.ID];
    if (kept) return;
    const Node* node =
        ResMgr::GetBuildingView(kind.res).Instantiate(Game::islandMgr->IslandRoot(), false);
    // If nothing could be made, the entry stays empty and `CreateBuildingView` tries again.
    if (node) kept = node->Get<BuildingView>();
}

void BuildingView::InitBuildingView(const std::shared_ptr<Building>& building) {
    dataBuilding = building;
    isNewBuilding = false;
    GetNode()->SetName(fmt::format("building{}", building->Index()));
    SetActive(true);
    islet->Dress(Game::islandMgr->GetIslandId() + building->Index());
    infoView = BuildingInfoView::CreateViewInfo(GetNode());
    infoView->InitBuildingInfoView(building);
    platformClick->OnClicked = [this](Vec2) { OnClickBuilding(); };
    building->IsLocked() ? LockAnima() : NormalAnima();
    subscriptions.On(*building, Building::Event::UnLockBuilding, this,
                     &BuildingView::EventUnLockBuilding);
    subscriptions.On(*building, Building::Event::KeyPointChange, this,
                     &BuildingView::EventKeyPointChange);
    ShowBridges(false, {});
}

void BuildingView::Clear() {
    if (BuildingAnimation* animation = GetAnimation()) animation->Clear();
    subscriptions.Clear();
    // The handle is emptied here, which is why `FrameWithCamera` checks it before asking for the
    // sign.
    std::exchange(infoView, {})->Clear();
    SetActive(false);
    // With the status back at `None`, the first switch after reuse reaches the animation whatever
    // the last building left behind.
    playStatus = BuildingAnimationPlayStatus::None;
    isNewBuilding = false;
    // The pool key is read from `dataBuilding`, so the pointer must still be set at this point.
    dictBuildings[dataBuilding->GetId()] = this;
}

BuildingAnimation* BuildingView::GetAnimation() const {
    return GetNode()->Get<BuildingAnimation>();
}

AIPath* BuildingView::GetAIPath() const {
    return GetNode()->GetInChildren<AIPath>();
}

std::vector<AIAgentBase*> BuildingView::Agents() const {
    return GetNode()->GetAllInChildren<AIAgentBase>();
}

void BuildingView::Tick(float dt) {
    using enum BuildingAnimationPlayStatus;
    // Production advances first, so that the overlay and the check below see this frame's time.
    dataBuilding->Tick(dt);
    infoView->Tick();
    if (dataBuilding->IsLocked() || isNewBuilding) return;
    // The comparison is strict: with an interval of 10, a time of 10 still resumes and 10.1
    // pauses.
    const bool isBatchWaiting = dataBuilding->TimeLift() > dataBuilding->Interval();
    SwitchPlayStatus(isBatchWaiting ? Pause : Resume);
}

void BuildingView::SwitchPlayStatus(BuildingAnimationPlayStatus status) {
    // `Tick` asks every frame, but the animation is told only when the status changes.
    if (std::exchange(playStatus, status) == status) return;
    BuildingAnimation* animation = GetAnimation();
    if (!animation) return;
    status == BuildingAnimationPlayStatus::Pause ? animation->Pause() : animation->Resume();
}

// Unlocking

void BuildingView::LockAnima() {
    if (BuildingAnimation* animation = GetAnimation()) animation->LockAnima();
}

void BuildingView::NormalAnima() {
    if (BuildingAnimation* animation = GetAnimation()) animation->NormalAnima();
}

void BuildingView::EventUnLockBuilding() {
    SetIsNewBuiding(true);
    UnLockAnima();
}

/// The bridge is laid first, and then the building goes up.
void BuildingView::UnLockAnima() {
    const Callback raise = WhileAlive(this, [this] {
        // The island may have been left while the bridge grew.
        if (!isNewBuilding) return;
        BuildingAnimation* animation = GetAnimation();
        animation ? animation->UnLockAnima([this] { FinishUnlock(); }) : FinishUnlock();
    });
    const int previous = dataBuilding->Index() - 1;
    // Building 3 has its bridge laid by the view of building 2. Building 1 has no predecessor, so
    // it goes up at once, as does one whose predecessor has no view.
    BuildingView* from =
        previous > 0 ? Game::buildingViewMgr->GetBuildingViewByIndex(previous) : nullptr;
    from ? from->ShowBridges(true, raise) : raise();
}

void BuildingView::FinishUnlock() {
    // The flag falls before `BuildingRaised` is told, so that `IsBridgedTo` already counts this
    // building as standing.
    SetIsNewBuiding(false);
    NormalAnima();
    // The gates are chosen before they grow, since `ShowWallAction` shows their root but does not
    // pick sides.
    ShowGates();
    GetBuildingShow()->ShowWallAction({});
    Game::buildingViewMgr->BuildingRaised(*this);
}

void BuildingView::SetIsNewBuiding(bool isNew) {
    isNewBuilding = isNew;
    infoView->SetRootInfoActive(!isNew);
}

// Bridges

std::optional<BridgeDir> BuildingView::BridgeTo(int indexStep) const {
    const auto other =
        Game::buildingMgr->GetBuildingByIndex(dataBuilding->Index() + indexStep, true);
    if (!other || other->IsLocked()) return std::nullopt;
    // From column 2, row 3 to column 3, row 3 the difference is (1, 0), a bridge to the right.
    // Cells that no course reaches give none, even between unlocked neighbours.
    return BuildingShow::BridgeTowards(CellOf(*other) - CellOf(*dataBuilding));
}

bool BuildingView::IsBridgedTo(const BuildingView& other) const {
    const int step = other.dataBuilding->Index() - dataBuilding->Index();
    // The other building's lock is not tested here because `BridgeTo` returns nothing for a locked
    // one.
    const bool bothStand = !dataBuilding->IsLocked() && !isNewBuilding && !other.isNewBuilding;
    return std::abs(step) == 1 && bothStand && BridgeTo(step);
}

/// A bridge belongs to the building that it leaves for the next one.
void BuildingView::ShowBridges(bool isWithAction, Callback onFinish) {
    const std::optional<BridgeDir> bridge = BridgeTo(1);
    GetBuildingShow()->ShowBridge(bridge);
    ShowGates();
    if (bridge && isWithAction) {
        GetBuildingShow()->ShowBridgeAction(*bridge, std::move(onFinish));
    } else if (onFinish) {
        // Without a bridge to grow the callback runs immediately; otherwise an unlock waiting on
        // it would never go on.
        onFinish();
    }
}

void BuildingView::ShowGates() {
    std::vector<Dir> sides;
    // Both neighbours count, because the bridge from the previous building also ends at a gate
    // here, although that building's view draws it.
    for (const int step : {-1, 1}) {
        if (const auto bridge = BridgeTo(step)) sides.push_back(BuildingShow::GateOf(*bridge));
    }
    GetBuildingShow()->KeepGates(sides);
    GetBuildingShow()->SetIsShowWallRoot(!dataBuilding->IsLocked());
}

// Key points

void BuildingView::EventKeyPointChange() {
    AudioMgr::PlaySound(SoundDefine::BuildingUpgreade);
    PlayBuildingUpgradeEffect(Position() + kUpgradeEffectOffset);
}

void BuildingView::PlayBuildingUpgradeEffect(Vec2 pos) {
    Skeleton* effect = nullptr;
    // The entry is popped after it has been read, so the one taken leaves the queue, and dead ones
    // before it are dropped on the way.
    for (; !effect && !effctQueue.empty(); effctQueue.pop_back()) effect = effctQueue.back().Get();
    if (!effect) {
        effect = Layout::Instantiate<Skeleton>(ResMgr::GetBuildingUrl() + "buildingUpgradeEffect",
                                               Game::islandMgr->IslandRoot(), false);
    }
    effect->GetNode()->SetWorldPosition(pos);
    effect->SetActive(true);
    effect->Play("animation", [effect] {
        effect->SetActive(false);
        // An effect returns to the queue only when its animation ends; upgrades in quick
        // succession therefore get separate skeletons.
        effctQueue.emplace_back(effect);
    });
}

// Taps and the camera

void BuildingView::OnClickBuilding() {
    // Special buildings go to the event manager before the dialog and lock checks, so neither
    // holds back their taps.
    if (dataBuilding->IsSpecailBuilding()) return Game::eventMgr->OnTouchedSpecailBuilding();
    if (UIPage::IsOpen(kUpgradeDialog)) return;
    const bool isLocked = dataBuilding->IsLocked();
    // Among locked buildings only the next in line reacts. The guide's arrow is hidden after this
    // check, so an ignored tap leaves it in place.
    if (isLocked && dataBuilding->Index() != Game::buildingMgr->NextUnlockIndex()) {
        return;
    }
    GuideMgr::Instance().EmitEvent(GuideMgr::Event::HideGuideArrow, dataBuilding);
    if (isLocked) {
        UIPage::ShowPage("BuildingUnLockDialog", dataBuilding);
    } else {
        ShowUpgradeDialog(dataBuilding);
    }
}

void BuildingView::ShowUpgradeDialog(const std::shared_ptr<Building>& building) {
    UIPage* dialog = UIPage::GetPage(kUpgradeDialog);
    // Stopping while the dialog is open keeps the pages from being pushed a second time for a
    // single close.
    if (!dialog || dialog->isActive()) return;
    // The pages are put away before the dialog is shown, so that it is not put away with them;
    // closing it brings them back.
    UIPage::PushAllPage();
    UIPage::ShowPage(kUpgradeDialog, building);
    dialog->OnPageClosed = UIPage::PopAllPage;
}

Vec2 BuildingView::GetCameraPoint() const {
    const Vec2 screen = Scene::ScreenSize();
    // The view's height is fixed and its width follows the screen's shape. For example, a design
    // height of 1000, 100 pixels per unit and a 2:1 screen give 20 units, so the camera aims 3
    // units right of the building.
    const float width = Scene::kDesignSize.y * screen.x / screen.y / Scene::kPixelsPerUnit;
    return Position() + Vec2{width * kSelectionShift, 0};
}

void BuildingView::FrameWithCamera(Vec2 cameraPoint, float seconds) const {
    SceneCameraController& camera = *Game::cameraController;
    camera.MoveToPosition(cameraPoint, seconds);
    if (infoView) camera.KeepClear(infoView->Sign());
}

void BuildingView::ShowLookAtEffect() {
    if (BuildingAnimation* animation = GetAnimation()) animation->ShowLookAtEffect();
}

void BuildingView::SetShowBuildingInfo(bool isShow) {
    // An overlay that may not be shown is left as it is, so a general call to show the overlays
    // does not reveal it.
    if (infoView->IsCanShow()) infoView->SetActive(isShow);
}

void BuildingView::SetIsShowBuidingLevelInfo(bool isShow) {
    infoView->SetIsShowLevelInfo(isShow);
}

void BuildingView::SetSpecailBuilingIconSp(const Sprite* sprite) {
    infoView->SetSpecailBuilingIconSp(sprite);
}
