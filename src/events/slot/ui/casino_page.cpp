/*
 * Runs the casino's page: it shows and sells the building's levels, sets the slot machine's stake
 * and hands spins to the slot view. Refresh takes the building from the page's data, subscribes to
 * the models behind the texts and draws the present state; Hide lets go of them. The building has
 * its own set of subscriptions, apart from the page's. Changes of coins, boosters or manager lead
 * to UpdateBuidingInfo, which stores the planned upgrade that the buy button and the progress bars
 * work from.
 */
#include "events/slot/ui/casino_page.h"

#include <algorithm>

#include "base/numbers.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "events/event_trick_mgr.h"
#include "events/slot/slot_machine.h"
#include "events/slot/ui/slot_view.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/midas/midas.h"
#include "islands/midas/midas_mgr.h"
#include "islands/task/task_mgr.h"
#include "islands/task/ui/task_item_group_view.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/timer_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/home/home_ui_action_mgr.h"
#include "ui/ui.h"
#include "ui/widgets/scale_button.h"

REGISTER_COMPONENT(EventLuklySpinSlotPage);

namespace {

constexpr float kQuickSeconds = 0.2f;
constexpr float kCounterDrop = 400;
constexpr float kCounterBounce = 50;
constexpr float kCounterSettle = 0.1f;
constexpr float kFlyLabelRise = 80;
constexpr float kFlyLabelSeconds = 1.15f;
constexpr float kFlyLabelLift = 20;
constexpr int kStakeOne = 1;
constexpr int kStakeThree = 3;

}  // namespace

void EventLuklySpinSlotPage::OnCreate() {
    UIPage::OnCreate();
    // The resting place is recorded before DropInStarCounter first moves the counter, and later
    // drops end here.
    initLuklyCoinGoPos = luklyCoinGo->AnchoredPosition();
    // The figure depends on StarsOnTheWay as well as on the bag, so the slot view gets its own way
    // to have it redrawn.
    slot->SetStarCounter(*luklyCoinGo, [this] { EventCountChange(); });
    taskGroupGo->SetActive(false);
}

void EventLuklySpinSlotPage::Refresh() {
    EventUIPage::Refresh();
    events.Clear();
    luklyBagProp = Game::eventMgr->GetBagMgr()->GetSinglePropByType(PropType::EventCasinoLuckyStar);
    events.On(*luklyBagProp, BagProp::Event::CountChange, this,
              &EventLuklySpinSlotPage::EventCountChange);

    ChangeBuildingData(Data<std::shared_ptr<Building>>());
    if (!dataBuilding) return;
    switchOne->SetIsOnWithoutNotify(dataBuilding->GetIsland().SelectMax());
    switchSlot->SelectWithoutNotify(isSelectSlotOne ? 0 : 1);
    SlotConfig::RewardMul = isSelectSlotOne ? kStakeOne : kStakeThree;
    ResetShowStar(false);
    DropInStarCounter();

    events.On(*Game::islandMgr->taskManager, TaskMgr::Event::TaskCompletedCountChange, this,
              &EventLuklySpinSlotPage::EventTaskPrompt);
    events.On(Game::eventMgr->GetEventTrickMgr(), EventTrickMgr::Event::TrickPropCountChange, this,
              &EventLuklySpinSlotPage::EventTrickPropCountChange);
    events.On(Game::eventMgr->GetEventTrickMgr(), EventTrickMgr::Event::TrickLevelChange, this,
              &EventLuklySpinSlotPage::EventTrickPropCountChange);
    // Subscriptions report later changes only, so the handlers are run once by hand. The stake
    // must be set by now, as the star text shows the cost of a spin.
    EventTaskPrompt();
    EventTrickPropCountChange();
    EventCountChange();
    // ChangeBuildingData has refreshed the slot already, but before RewardMul was set above.
    slot->Refresh();
    // The page covers the island's bar: the casino's coins that the machine pays fly to its own.
    if (RewardFlyToTargetMgr::CoinTargetPool.Peek() != coinCounterGo.Get()) {
        // Pushed only when it is not on top yet, so that a repeated Refresh leaves one entry for
        // the single Pop in Hide.
        RewardFlyToTargetMgr::CoinTargetPool.Push(coinCounterGo.Get());
    }
}

void EventLuklySpinSlotPage::Hide() {
    if (RewardFlyToTargetMgr::CoinTargetPool.Peek() == coinCounterGo.Get()) {
        RewardFlyToTargetMgr::CoinTargetPool.Pop();
    }
    buildingEvents.Clear();
    EventUIPage::Hide();
    HomeUIActionMgr::ShowPageAction(false);
    if (taskGroupGo->IsActiveSelf()) {
        taskItemGroupView->Hide();
        taskGroupGo->SetActive(false);
    }
    events.Clear();
    // The slot view still holds the callback from OnCreate; without the prop, EventCountChange
    // returns at once.
    luklyBagProp.reset();
}

void EventLuklySpinSlotPage::ChangeBuildingData(std::shared_ptr<Building> building) {
    dataBuilding = std::move(building);
    if (!dataBuilding) return Log::Error("The casino page has no casino to show");
    // Starting at the present level keeps the bar from sliding over from another building's level.
    lastLevel = dataBuilding->Level();
    using Self = EventLuklySpinSlotPage;
    buildingEvents.Clear();
    buildingEvents.On(*dataBuilding, Building::Event::KeyPointChange, this,
                      &Self::EventKeyPointChange);
    const auto refreshOn = [this](ModelBase& emitter, std::initializer_list<EventKey> keys) {
        for (const EventKey key : keys) {
            buildingEvents.On(emitter, key, this, &Self::UpdateBuidingInfo);
        }
    };
    refreshOn(*dataBuilding,
              {Building::Event::ManagerStatutsChagne, Building::Event::BuildingBoosterChange});
    refreshOn(*Game::user, {User::Event::CoinChange});
    refreshOn(Game::midasMgr->GetMidas(),
              {Midas::Event::CountDownStart, Midas::Event::CountDownEnded});
    if (Game::islandMgr->IsEventModel()) {
        refreshOn(*Game::eventMgr->GetCurEvent(), {EventBase::Event::CoinChange});
    }
    UpdateBuidingInfo();
}

bool EventLuklySpinSlotPage::IsCostEnough() const {
    // This judges the stored plan; a plan of no levels never counts as affordable, whatever its
    // price.
    return upgrade.levelUp > 0 && dataBuilding->GetIsland().IsCoinEnough(upgrade.expendCoin);
}

void EventLuklySpinSlotPage::UpdateBuidingInfo() {
    if (!dataBuilding) return;
    // The plan comes first, because the texts, ShowStepProgress and IsCostEnough below read it.
    upgrade = dataBuilding->PlanUpgrade(dataBuilding->GetIsland().SelectMax());
    textCoinCount->SetText(Tools::ToDisplayUnit(dataBuilding->GetIsland().GetCoin()));
    textIncomeCoinMin->SetText(Tools::ToDisplayUnit(dataBuilding->GetIncomeCoin()));
    textIncomeCoinMax->SetText(Tools::ToDisplayUnit(upgrade.incomeCoin));
    textAddLevel->SetText(upgrade.levelUp > 0 ? "+" + std::to_string(upgrade.levelUp) : "");
    textExpendCoin->SetText(Tools::ToDisplayUnit(upgrade.expendCoin));
    textLevel->SetText("Lv." + std::to_string(dataBuilding->Level()));
    textTime->SetText(Tools::ToDisplayUnit(dataBuilding->Interval()) + "s");
    textMultiple->SetText("+" + GeneralText(dataBuilding->GetNextLevelIncomeElevate()));
    ShowStepProgress();
    pressButtonUpgrade->SetInteractableWithGray(IsCostEnough());
    objUpgrade->SetActive(!dataBuilding->IsLevelLimit());
    objTopLevel->SetActive(dataBuilding->IsLevelLimit());
    slot->Refresh();
}

void EventLuklySpinSlotPage::ShowStepProgress() {
    const int level = dataBuilding->Level();
    const int first = dataBuilding->StepMinLevel();
    // A step from level 10 to 25 spans 15 levels, so level 16 fills 6/15, or 0.4, of the bar. The
    // floor of 1 prevents a division by zero.
    const float step = static_cast<float>(std::max(1, dataBuilding->StepMaxLevel() - first));
    const auto shareAt = [&](int at) { return static_cast<float>(at - first) / step; };
    Tweens::Kill(imgProgress.Get());
    // Within a step the bar slides from the last level drawn to the present one. The other branch
    // is for a level at the very start of a step when the last one drawn was different.
    if (first < level || lastLevel == first) {
        imgProgress->SetFillAmount(shareAt(lastLevel));
        Tweens::Fill(imgProgress.Get(), shareAt(level), kQuickSeconds);
    } else {
        // A step has just begun: the old one fills up before the new one shows.
        Tweens::Fill(imgProgress.Get(), 1, kQuickSeconds)
            .OnComplete([this, share = shareAt(level)] { imgProgress->SetFillAmount(share); });
    }
    // A redraw at the same level then starts and ends at the same fill, so it also cuts a running
    // slide short.
    lastLevel = level;
    // The second bar previews the plan: from level 16 in a step of 10 to 25, three more levels
    // reach 9/15, or 0.6.
    imgProgressVirtual->SetFillAmount(shareAt(level + upgrade.levelUp));
}

void EventLuklySpinSlotPage::ResetShowStar(bool isAnimated) {
    if (!dataBuilding) return;
    const int lit = dataBuilding->GetKeyPointIndex();
    int index = 0;
    for (Node* star : starsTran->Children()) {
        const bool isShown = index++ < lit;
        // This must be read before SetActive changes it. With three stars lit and two already on,
        // only the third pops in.
        const bool isNew = isShown && !star->IsActiveSelf();
        star->SetActive(isShown);
        if (isAnimated && isNew) {
            star->SetScale(0);
            Tweens::Scale(star, 1, kQuickSeconds).SetEase(Ease::OutBack);
        }
    }
}

void EventLuklySpinSlotPage::DropInStarCounter() {
    Node* counter = luklyCoinGo.Get();
    Tweens::Kill(counter);
    // The counter starts 400 above its resting place, passes to 50 below it in 0.2 seconds and
    // settles in another 0.1. It works from the recorded place, so an interrupted drop does not
    // shift the next one.
    counter->SetAnchoredPosition(initLuklyCoinGoPos + Vec2{0, kCounterDrop});
    Tweens::NewSequence(this)
        .Append(
            Tweens::MoveAnchoredY(counter, initLuklyCoinGoPos.y - kCounterBounce, kQuickSeconds))
        .Append(Tweens::MoveAnchoredY(counter, initLuklyCoinGoPos.y, kCounterSettle));
}

void EventLuklySpinSlotPage::ShowFlyLabel(const BigDouble& gain) {
    // A copy is made only when no label is idle, so quick purchases each get their own while
    // earlier ones still rise; a label returns to the list once it is hidden.
    if (flyLabels.empty()) flyLabels.push_back(Layout::Clone(*flyLabelCoin));
    Node* label = flyLabels.back();
    flyLabels.pop_back();
    label->SetActive(true);
    label->SetAsLastSibling();
    label->Get<Text>()->SetText("+" + Tools::ToDisplayUnit(gain));
    label->SetWorldPosition(textIncomeCoinMin->GetNode()->WorldPosition() + Vec2{0, kFlyLabelLift});
    Tweens::MoveY(label, kFlyLabelRise, kFlyLabelSeconds)
        .SetRelative()
        .SetEase(Ease::Linear)
        .OnComplete([this, label] {
            label->SetActive(false);
            flyLabels.push_back(label);
        });
}

void EventLuklySpinSlotPage::EventTaskPrompt() {
    const bool isClaimable = Game::islandMgr->taskManager->IsCanClaimTaskReward();
    taskPromptGo->SetActive(isClaimable);
    taskNoramlGo->SetActive(!isClaimable);
}

void EventLuklySpinSlotPage::EventTrickPropCountChange() {
    btnTrickGo->SetActive(Game::eventMgr->GetEventTrickMgr().IsCanUpgrade());
}

void EventLuklySpinSlotPage::EventCountChange() {
    if (!luklyBagProp) return;
    // The stars of a win are counted once they have flown in.
    const double shown = std::max(luklyBagProp->Count() - slot->StarsOnTheWay(), 0.0);
    textLuklyCoinCount->SetText(GeneralText(shown) + "/" + std::to_string(SlotConfig::SpinCost()));
}

// Controls

void EventLuklySpinSlotPage::OnUpgradeClicked() {
    // Letting go after a run of repeats is not one more purchase.
    if (!pressButtonUpgrade->IsPress()) OnUpgradePressed();
}

void EventLuklySpinSlotPage::OnUpgradePressed() {
    if (!dataBuilding || !IsCostEnough()) return;
    // Kept from before the purchase, so that the bar slides from the old level.
    lastLevel = dataBuilding->Level();
    // The gain is worked out before buying, since a change of coins makes UpdateBuidingInfo
    // replace the stored plan.
    const BigDouble gain = upgrade.incomeCoin - dataBuilding->GetIncomeCoin();
    if (dataBuilding->BuyUpgrade(upgrade)) ShowFlyLabel(gain);
}

void EventLuklySpinSlotPage::OnChangeMaxClicked(bool isOn) {
    if (!dataBuilding) return;
    dataBuilding->GetIsland().SetSelectMax(isOn);
    // The number of levels planned depends on this setting, so the price, the preview and the
    // button must follow it.
    UpdateBuidingInfo();
}

void EventLuklySpinSlotPage::OnChangeMoreSlotClicked(int stake) {
    // The stake of a spin that is under way is paid already.
    if (slot->IsSpinning()) return switchSlot->SelectWithoutNotify(isSelectSlotOne ? 0 : 1);
    // The argument is the switch's position, not the stake itself: 0 means stake 1, anything else
    // stake 3. RewardMul has to change before the two redraws below, which show the new cost and
    // amounts.
    isSelectSlotOne = stake == 0;
    switchSlot->SelectWithoutNotify(isSelectSlotOne ? 0 : 1);
    SlotConfig::RewardMul = isSelectSlotOne ? kStakeOne : kStakeThree;
    EventCountChange();
    slot->Refresh();
}

void EventLuklySpinSlotPage::OnClikedTaskEntry() {
    const bool isShowing = taskGroupGo->IsActiveSelf();
    taskGroupGo->SetActive(!isShowing);
    isShowing ? taskItemGroupView->Hide() : taskItemGroupView->Show();
}

void EventLuklySpinSlotPage::OnClikedTrick() {
    ShowPage("EventTrickDialog");
}

void EventLuklySpinSlotPage::OnStartSpinClicked() {
    slot->OnStartSpinClicked();
}

void EventLuklySpinSlotPage::OnRankClicked() {
    ShowPage("EventRankPage", Handle<EventBase>(Game::eventMgr->GetCurEvent()));
}
