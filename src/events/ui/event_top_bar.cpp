/*
 * Keeps three counters in step with the current event and the user by subscription while the bar
 * is enabled, and offers its icons as landing places for flying rewards. Enabling and disabling
 * mirror each other: the three targets pushed are popped, and the subscriptions are cleared. Taps
 * on coins and rum choose a building and share one path to the camera.
 */
#include "events/ui/event_top_bar.h"

#include "engine/draw/image.h"
#include "events/event_base.h"
#include "events/event_guide_mgr.h"
#include "events/event_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "rewards/prop_type.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/guide/guide_mgr.h"
#include "ui/ui.h"
#include "ui/widgets/scale_button.h"

REGISTER_COMPONENT(EventTopBar);

namespace {

/// The camera's turn to a building that a tap on a counter points out.
constexpr float kCameraSeconds = 0.2f;

// Precondition: an event is current. The result is dereferenced with no test, so the bar may be
// enabled only during one.
EventBase& Current() {
    return *Game::eventMgr->GetCurEvent();
}

/// From the bar of a page over the island, the page goes first.
void LookAt(int buildingIndex) {
    UIPage::CloseAllUnfixedPages();
    Game::islandMgr->CameraMoveToBuiding(buildingIndex, kCameraSeconds);
    Game::islandMgr->ShowLookAtEffectByIndex(buildingIndex);
}

}  // namespace

void EventTopBar::OnCreate() {
    // The portrait's effect is not made here, since its node belongs to the page, which hands it
    // over through SetPlayerIcon.
    iconEffects.coinEffect = ScaleEffect(coinIconGo);
    iconEffects.rumEffect = ScaleEffect(rumIconGo);
    iconEffects.diamondEffect = ScaleEffect(diamondIconGo);
}

void EventTopBar::OnEnable() {
    EventBase& event = Current();
    subscriptions.On(event, EventBase::Event::CoinChange, this, &EventTopBar::ShowCoins);
    subscriptions.On(event, EventBase::Event::RumChange, this, &EventTopBar::ShowRum);
    subscriptions.On(*Game::user, User::Event::DiamonChange, this, &EventTopBar::ShowDiamonds);
    subscriptions.On(GuideMgr::Instance(), GuideMgr::Event::GuidePostEventMsg, this,
                     &EventTopBar::OnGuidePosted);
    subscriptions.On(GuideMgr::Instance(), GuideMgr::Event::GuideClickedNextStep, this,
                     &EventTopBar::OnGuideClicked);
    // The subscriptions bring later changes only, so the present amounts are shown by hand.
    ShowCoins(event.GetCoin());
    ShowRum(event.GetRum());
    ShowDiamonds(Game::user->AdCounter());

    if (Game::IsEventStage()) {
        coinIcon->SetOverrideSprite(event.GetCoinIconSprite());
        rumIcon->SetOverrideSprite(event.GetRumIconSprite());
    }
    // A light left on when the bar was last disabled would otherwise still be on, as no click
    // reaches the bar while its subscriptions are cleared.
    OnGuideClicked();
    const bool isCanJumpToRum = Game::eventMgr->IsCanJumpToRum();
    // Read once per enabling; OnRumClicked asks again, because the answer may have changed by the
    // time of the tap.
    rumAddGo->SetActive(isCanJumpToRum);
    rumScaleButton->SetInteractable(isCanJumpToRum);

    // Each Push needs its Pop in OnDisable, or a hidden icon would remain a landing place.
    RewardFlyToTargetMgr::CoinTargetPool.Push(coinIconGo, PulseOf(PropType::Coin));
    RewardFlyToTargetMgr::RumTargetPool.Push(rumIconGo, PulseOf(PropType::Rum));
    RewardFlyToTargetMgr::DiamondTargetPool.Push(diamondIconGo, PulseOf(PropType::Diamond));
}

void EventTopBar::OnDisable() {
    RewardFlyToTargetMgr::CoinTargetPool.Pop(coinIconGo);
    RewardFlyToTargetMgr::RumTargetPool.Pop(rumIconGo);
    RewardFlyToTargetMgr::DiamondTargetPool.Pop(diamondIconGo);
    subscriptions.Clear();
}

std::function<void()> EventTopBar::PulseOf(PropType propType) {
    // A reward may land after the bar is gone, so the callback holds a handle to the node instead
    // of `this` and finds the component anew at each call.
    return [bar = Handle<Node>(GetNode()), propType] {
        if (const EventTopBar* self = bar ? bar->Get<EventTopBar>() : nullptr) {
            self->DoIconScaleEffect(propType);
        }
    };
}

void EventTopBar::ShowCoins(BigDouble coins) {
    coinProp->SetText(Tools::ToDisplayUnit(coins));
}

void EventTopBar::ShowRum(double rum) {
    starExpProp->SetText(Tools::ToDisplayUnit(rum));
}

void EventTopBar::ShowDiamonds(int diamonds) {
    diamondProp->SetText(Tools::ToDisplayUnit(diamonds));
}

void EventTopBar::OnGuidePosted(const IEventParam* param) {
    const auto* step = param ? param->As<GuideStepData>() : nullptr;
    const EventGuideMgr* guide = Current().eventGuideMgr.get();
    // A message that carries no guide step, or an event without a guide manager, leaves both
    // lights as they are.
    if (!step || !guide) return;
    guideLightCoinGo->SetActive(guide->IsCanShowCoinGuideLight(step->descKey));
    guideLightExpGo->SetActive(guide->IsCanShowRumGuideLight(step->descKey));
}

void EventTopBar::OnGuideClicked() {
    guideLightCoinGo->SetActive(false);
    guideLightExpGo->SetActive(false);
}

/// The newest building that is open, which is the one whose next level is likeliest due.
void EventTopBar::OnCoinClicked() {
    // If building 5 is the next to unlock, the camera goes to 4; if it is 1, the 0 is raised to 1.
    LookAt(std::max(1, Game::buildingMgr->NextUnlockIndex() - 1));
}

void EventTopBar::OnRumClicked() {
    const Building* special = Game::eventMgr->GetSpecialBuilding();
    if (Game::eventMgr->IsCanJumpToRum() && special) LookAt(special->Index());
}

void EventTopBar::OnDiamondClicked() {
    UIPage::ShowPage("BuyDiamondPropDialog");
}
