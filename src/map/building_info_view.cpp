#include "map/building_info_view.h"

#include <algorithm>
#include <cmath>

#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "engine/animation/particles.h"
#include "engine/draw/graphic.h"
#include "engine/draw/image.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "events/ui/event_theme.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/ui/event_sprite.h"
#include "map/building_view.h"
#include "map/camera/camera_keep_clear.h"
#include "map/camera/scene_camera_controller.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/audio_mgr.h"
#include "shell/res_mgr.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/bindings/property_sync.h"
#include "ui/ui.h"
#include "world/new_world/new_world_mgr.h"

REGISTER_COMPONENT(BuildingCoinEffect);
REGISTER_COMPONENT(BuildingInfoView);

namespace {

/// A bar that fills this often would only flicker, so it is shown full.
constexpr float kFastInterval = 0.5f;
constexpr float kUnlockButtonScale = 0.8f;
/// The zoom at which the coin fountain has its own size.
constexpr float kCoinEffectZoom = 6;
constexpr double kRumShownInFlight = 15;
constexpr float kLevelFadeSeconds = 0.3f;
constexpr float kUnderPanelFadeSeconds = 0.15f;
/// A sign slides out from under the panels by at most this share of its size.
constexpr float kMostSlid = 0.75f;

std::vector<Handle<BuildingInfoView>> viewPool;

}  // namespace

void BuildingCoinEffect::Play(float scale) {
    auto* coinPar = GetNode()->Get<Particles>();
    coinPar->SetSprite(StageCoinSprite());
    // Particles fall in their node's space, so this scales their gravity too.
    GetNode()->SetScale(scale);
    coinPar->Play();
}

BuildingInfoView* BuildingInfoView::CreateViewInfo(Node* root) {
    BuildingInfoView* view = nullptr;
    for (; !view && !viewPool.empty(); viewPool.pop_back()) view = viewPool.back().Get();
    if (!view) view = ResMgr::GetBuildingInfoView().Instantiate(root)->Get<BuildingInfoView>();
    view->GetNode()->SetParent(root);
    view->SetActive(true);
    return view;
}

void BuildingInfoView::InitBuildingInfoView(std::shared_ptr<Building> shown) {
    building = std::move(shown);
    Subscribe();
    imgTypePro->SetValue(int(building->GetManagerType()));
    textName->SetText(building->GetName());
    textName1->SetText(building->GetName());
    specailIconGo->SetActive(building->IsSpecailBuilding());
    // The special building earns the event's own rum, which its mark shows.
    specailIconGo->Get<Image>()->SetOverrideSprite(EventSprite(&EventBase::GetRumIconSprite));
    // An island that is not the player's own is earned, raised and opened in its own coins.
    SetSpecailBuilingIconSp(StageCoinSprite());
    unlockCoinIcon->SetOverrideSprite(StageCoinSprite());
    Tweens::Kill(canvasGroupLevelInfo);
    canvasGroupLevelInfo->SetAlpha(0);
    showLevelInfoTag = false;
    SetRootInfoActive(true);
    Tweens::Kill(objInfoRoot);
    objInfoRoot->SetAlpha(1);
    objInfoRoot->SetTouchable(true);
    isUnderPanel = false;
    SlideSign({});

    ManagerChange(building->GetManagerId());
    IncomeCoinChange(building->IncomeCoin());
    SetUnlcokStatus();
    ShowManagerBadge();
    Tick();
}

void BuildingInfoView::Subscribe() {
    using Self = BuildingInfoView;
    const auto on = [this](ModelBase& model, EventKey event, auto handler) {
        subscriptions.On(model, event, this, handler);
    };
    on(*building, Building::Event::BuildingManagerChange, &Self::ManagerChange);
    on(*building, Building::Event::UpdgradeBuilding, &Self::Updrade);
    on(*building, Building::Event::IncomeCoinChange, &Self::IncomeCoinChange);
    on(*building, Building::Event::AddOfflineReward, &Self::FlyOfflineReward);
    on(*building, Building::Event::ManagerStatutsChagne, &Self::ManagerStatusChange);
    on(*building, Building::Event::CollectCoins, &Self::CoinsCollected);

    on(*Game::cardsMgr(), CardsMgr::Event::CardLevelChanged, &Self::CardLevelChange);
    on(*Game::cardsMgr(), CardsMgr::Event::CardEquipChanged, &Self::CardEquipChange);
    on(*Game::cardsMgr(), CardsMgr::Event::OwnedCardChanged, &Self::ShowManagerBadge);

    on(*Game::user, User::Event::CoinChange, &Self::CoinChange);
    on(*Game::newWorldMgr, NewWorldMgr::Event::CoinChange, &Self::CoinChange);
    on(*Game::eventMgr->GetCurEvent(), EventBase::Event::CoinChange, &Self::CoinChange);

    on(*Game::buildingMgr, BuildingMgr::Event::UnLockBuldingIndexChange, &Self::SetUnlcokStatus);
    on(*Game::buildingMgr, BuildingMgr::Event::CardWorkingChange, &Self::ShowManagerBadge);
    on(*Game::islandMgr->taskManager, TaskMgr::Event::TaskCompletedCountChange,
       &Self::ShowManagerBadge);
}

void BuildingInfoView::Clear() {
    subscriptions.Clear();
    cardSubscriptions.Clear();
    Tweens::Kill(this);
    SetActive(false);
    GetNode()->SetParent(Game::islandMgr->IslandRoot());
    viewPool.emplace_back(this);
}

Node* BuildingInfoView::Sign() const {
    return building && building->IsLocked() ? objUnlockGo.Get() : objInfoRoot.Get();
}

bool BuildingInfoView::IsSignShown() const {
    return isCanShow && Sign()->IsActiveInHierarchy();
}

Rect BuildingInfoView::SignInWorld() const {
    const auto inWorld = [](const Node& node) {
        return node.LocalToWorld().Apply(node.LocalRect());
    };
    const Rect sign = inWorld(*Sign());
    const Rect drawn =
        objBtnIncomeCoin->IsActiveInHierarchy() ? sign.Union(inWorld(*objBtnIncomeCoin)) : sign;
    // The camera frames the building by where its sign belongs, not by where it slid to.
    return drawn.Moved(-slidInWorld);
}

Rect BuildingInfoView::SignOnScreen() const {
    const Rect sign = Sign()->ScreenRect();
    return objBtnIncomeCoin->IsActiveInHierarchy() ? sign.Union(objBtnIncomeCoin->ScreenRect())
                                                   : sign;
}

void BuildingInfoView::FadeUnder(const std::vector<Rect>& bars, const Rect& arrow) {
    std::vector<Rect> panels = bars;
    if (!arrow.IsEmpty()) panels.push_back(arrow);
    // Seen between a panel's buttons, a plate's name reads as part of a button's label ("Sign-in
    // Prison"), and its buttons may be pressed through the gaps. What is drawn of the sign counts,
    // within the box that the camera keeps clear: a corner of the box may reach under a panel where
    // nothing of it shows, and the upgrade arrow that bobs beside it is no part of it. All is
    // judged where the sign belongs, as the camera and the panels move.
    const Vec2 home = slidInWorld == Vec2{} ? Vec2{} : -slidInWorld / WorldPerPixel();
    bool isUnder = false;
    const Rect box = IsSignShown() ? SignOnScreen().Moved(home) : Rect{};
    const auto meetsAPanel = [&panels](const Rect& rect) {
        return std::ranges::any_of(panels, [&](const Rect& panel) { return rect.Overlaps(panel); });
    };
    // Most signs stand clear of every panel, and their parts need not be looked at.
    if (!box.IsEmpty() && meetsAPanel(box)) {
        for (const Graphic* part : Sign()->GetAllInChildren<Graphic>()) {
            if (!part->GetNode()->IsActiveInHierarchy()) continue;
            const Rect drawn = part->GetNode()->ScreenRect().Moved(home).Intersection(box);
            isUnder = !drawn.IsEmpty() && meetsAPanel(drawn);
            if (isUnder) break;
        }
    }
    // A sign that is partly seen comes out from under the panels, so that a building on the screen
    // keeps its buttons where a finger finds them; one that is mostly covered stays there, as its
    // building is then hidden too. One that the camera is framing is brought out from under the
    // bars by the camera, which knows nothing of the guide's arrow. Its words count whole, as a
    // name may reach out of the box.
    const auto meetsABar = [&bars](const Rect& rect) {
        return std::ranges::any_of(bars, [&](const Rect& bar) { return rect.Overlaps(bar); });
    };
    const bool waitsForTheCamera = Game::cameraController->IsKeepingClear(Sign()) && meetsABar(box);
    Vec2 step;
    if (isUnder && !waitsForTheCamera) {
        Rect extent = box;
        for (const Text* words : Sign()->GetAllInChildren<Text>()) {
            if (words->GetNode()->IsActiveInHierarchy())
                extent = extent.Union(words->GetNode()->ScreenRect().Moved(home));
        }
        const Vec2 out = CameraKeepClear::StepOut(panels, extent);
        const Vec2 size = extent.Size();
        const Rect screen{{}, Scene::ScreenSize()};
        const Rect slid = extent.Moved(out);
        const bool isMostlySeen =
            std::abs(out.x) <= kMostSlid * size.x && std::abs(out.y) <= kMostSlid * size.y;
        if (isMostlySeen && !meetsAPanel(slid) && screen.Contains(slid)) {
            step = out;
            isUnder = false;
        }
    }
    SlideSign(step);
    if (isUnder == isUnderPanel) return;
    isUnderPanel = isUnder;
    objInfoRoot->SetTouchable(!isUnder);
    Tweens::Kill(objInfoRoot);
    Tweens::Fade(objInfoRoot.Get(), isUnder ? 0 : 1, kUnderPanelFadeSeconds);
}

float BuildingInfoView::WorldPerPixel() {
    return 2 * Game::cameraController->OrthographicSize() / Scene::ScreenSize().y;
}

void BuildingInfoView::SlideSign(Vec2 onScreen) {
    if (!rootHome) rootHome = objInfoRoot->LocalPosition();
    // Before the screen has a size there is nothing to slide by.
    const float worldPerPixel = WorldPerPixel();
    const bool canSlide = onScreen != Vec2{} && std::isfinite(worldPerPixel);
    const Vec2 slid = canSlide ? onScreen * worldPerPixel : Vec2{};
    // Most signs stand still, and are left alone.
    if (slid == slidInWorld && objInfoRoot->LocalPosition() == *rootHome + slidLocally) return;
    slidInWorld = slid;
    objInfoRoot->SetLocalPosition(*rootHome);
    if (slid != Vec2{}) objInfoRoot->SetWorldPosition(objInfoRoot->WorldPosition() + slid);
    slidLocally = objInfoRoot->LocalPosition() - *rootHome;
}

int BuildingInfoView::GetBuildingIndex() const {
    return building->Index();
}

void BuildingInfoView::Tick() {
    if (!isCanShow) return;
    if (building->IsLocked()) {
        // The button keeps its size on screen, whatever the zoom.
        const SceneCameraController& camera = *Game::cameraController;
        const float zoom = camera.OrthographicSize() / camera.DefaultCameraSize();
        return objUnlockGo->SetScale(zoom * kUnlockButtonScale);
    }
    const float interval = building->Interval();
    const bool isAuto = building->IsAutoWork();
    imgProgress3->SetActive(isAuto && interval <= kFastInterval);
    (isAuto ? imgProgress1 : imgProgress2)->SetFillAmount(building->TimeLift() / interval);
}

// What is shown

void BuildingInfoView::SetUnlcokStatus() {
    const bool isUnLock = !building->IsLocked();
    isCanShow = isUnLock || building->Index() == Game::buildingMgr->NextUnlockIndex();
    SetActive(isCanShow);
    objInfo->SetActive(isUnLock);
    objLock->SetActive(!isUnLock);
    SetUnlockRedPointShow();
}

void BuildingInfoView::SetUnlockRedPointShow() {
    if (!building->IsLocked()) return;
    const BigDouble price = building->GetUnlockCost();
    const bool isForSale = price > 0;
    unlockCost->SetActive(isForSale);
    unlockByBattle->SetActive(!isForSale);
    textUnlockCost->SetText(Tools::ToDisplayUnit(price));
    const bool isAffordable = building->GetIsland().IsCoinEnough(price);
    unLockRedPoint->SetActive(isForSale && isAffordable);
    // Grey like the dialog's own button, which says the same; the button still opens the dialog.
    unlockBtn->SetGrey(isForSale && !isAffordable);
}

void BuildingInfoView::LevelUpArrow() {
    const bool canGrow = !building->IsLocked() && !building->IsLevelLimit();
    const bool reachesStep = canGrow && building->IsCanUpgradeToStepFull();
    arrowFullStep->SetActive(reachesStep);
    arrow->SetActive(canGrow && !reachesStep && building->IsCanUpgrade());
}

void BuildingInfoView::SetProgressShowStatus() {
    objCoinBg1->SetActive(building->IsAutoWork());
    objCoinBg2->SetActive(!building->IsAutoWork());
}

void BuildingInfoView::ShowManagerBadge() {
    objRedPoint->SetActive(Game::buildingMgr->IsCanAppointManager(*building));
}

void BuildingInfoView::ShowPortrait() {
    imgIcon->SetActive(card != nullptr);
    imgTypePro->SetActive(card == nullptr);
    if (card) imgIcon->SetSprite(card->GetHeadSprite());
}

void BuildingInfoView::SetSpecailBuilingIconSp(const Sprite* sprite) {
    coinSwicher->SetDefaultCoinSp(sprite);
}

void BuildingInfoView::SetIsShowLevelInfo(bool isShow) {
    const bool isSlotMachine = building->IsSpecailBuilding() && Game::IsEventStage() &&
                               Game::eventMgr->GetCurEvent()->IsEventTypeCasino();
    if (isShow == showLevelInfoTag || isSlotMachine) return;
    showLevelInfoTag = isShow;
    if (isShow && building->IsLocked()) return;
    if (isShow)
        textLevel->SetText(Localization::Format("BuildingInfoView_level", building->Level()));
    Tweens::Kill(canvasGroupLevelInfo);
    Tweens::Fade(canvasGroupLevelInfo.Get(), isShow ? 1 : 0, kLevelFadeSeconds);
}

// News from the models

void BuildingInfoView::ManagerChange(int managerId) {
    cardSubscriptions.Clear();
    card = managerId != 0 ? Game::cardsMgr()->GetCardById(managerId) : nullptr;
    if (card) {
        cardSubscriptions.On(*card, Card::Event::SkinChanged, this,
                             &BuildingInfoView::ShowPortrait);
    }
    ShowPortrait();
    ManagerStatusChange();
}

void BuildingInfoView::ManagerStatusChange() {
    LevelUpArrow();
    SetProgressShowStatus();
}

void BuildingInfoView::CardLevelChange() {
    if (!card) ShowManagerBadge();
}

void BuildingInfoView::CardEquipChange(int cardId) {
    const auto equipped = card ? nullptr : Game::cardsMgr()->GetCardById(cardId);
    if (equipped && equipped->GetManagerType() == building->GetManagerType()) ShowManagerBadge();
}

void BuildingInfoView::CoinChange() {
    LevelUpArrow();
    SetUnlockRedPointShow();
}

void BuildingInfoView::Updrade() {
    const bool isJustUnlocked = objLock->IsActiveSelf();
    SetUnlcokStatus();
    LevelUpArrow();
    if (!isJustUnlocked) return;
    ShowManagerBadge();
}

void BuildingInfoView::IncomeCoinChange(const BigDouble& incomeCoin) {
    const bool isWaiting = incomeCoin > 0;
    const std::string amount = isWaiting ? Tools::ToDisplayUnit(incomeCoin) : "";
    textIncomeCoin1->SetText(amount);
    textIncomeCoin2->SetText(amount);
    if (isWaiting && !objBtnIncomeCoin->IsActiveSelf()) {
        objBtnIncomeCoin->SetScale(0.8f);
        Tweens::Scale(objBtnIncomeCoin, 1, 0.15f);
    }
    objBtnIncomeCoin->SetActive(isWaiting);
}

// Buttons

void BuildingInfoView::OnClickCoin() {
    building->CollectCoins(0);
}

void BuildingInfoView::OnClickPirateIcon() {
    if (building->IsSpecailBuilding()) return Game::eventMgr->OnTouchedSpecailBuilding();
    BuildingView::ShowUpgradeDialog(building);
}

void BuildingInfoView::OnClickUnLock() {
    UIPage::ShowPage("BuildingUnLockDialog", building);
}

// Effects

void BuildingInfoView::CoinsCollected(float delay) {
    const auto celebrate = [this] {
        building->IsSpecailBuilding() ? CollectRumEffect() : CollectCoinEffect();
        Tools::Vibrate();
    };
    delay > 0 ? void(Tools::DelayTime(this, delay, celebrate)) : celebrate();
}

void BuildingInfoView::CollectCoinEffect() {
    coinEffect->Play(Game::cameraController->OrthographicSize() / kCoinEffectZoom);
    AudioMgr::PlaySound(SoundDefine::CollectCoin);
}

void BuildingInfoView::CollectRumEffect() {
    RewardFlyMgr::FlyReward(RewardData(PropType::Rum, kRumShownInFlight), *objCoinRoot);
}

void BuildingInfoView::FlyOfflineReward() {
    const auto pulse = [this] {
        Tweens::NewSequence(objCoinRoot)
            .Append(Tweens::Scale(objCoinRoot, 1.2f, 0.2f))
            .Append(Tweens::Scale(objCoinRoot, 1, 0.2f));
    };
    RewardFlyMgr::FlyToBuilding(building->IsSpecailBuilding() ? PropType::Rum : PropType::Coin,
                                Scene::ScreenSize() / 2, RewardFlyMgr::PlaceOf(*objCoinRoot),
                                WhileAlive(this, pulse));
}
