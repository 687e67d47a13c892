/*
 * Shows an event's milestone prizes in three dialogs: both tracks with claiming, the basic track
 * as a plain list, and the offer of the advanced track. Each dialog receives its event as a handle
 * in the page data and closes itself when that handle is empty. The cells ask the event manager
 * for the current event instead, and take a prize's state from it. In the dialog of both tracks,
 * claiming or buying comes back as an event notification, on which the columns and the buttons
 * redraw themselves.
 */
#include "events/ui/event_milestone_dialogs.h"

#include <ranges>

#include "base/numbers.h"
#include "config/event_tables.h"
#include "engine/widgets/recycling_list.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "events/event_vo.h"
#include "rewards/reward_manager.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_item.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/effects/looping.h"
#include "ui/ui.h"
#include "ui/widgets/progress_bar.h"

REGISTER_COMPONENT(EventMilestoneRewardItem);
REGISTER_COMPONENT(EventMilestoneNormalRewardItem);
REGISTER_COMPONENT(EventMilestoneRewardGroupItem);
REGISTER_COMPONENT(EventMilestoneRewardDialog);
REGISTER_COMPONENT(EventMilestoneNormalRewardDialog);
REGISTER_COMPONENT(EventMilestoneBuyDialog);

namespace {

constexpr float kScrollSeconds = 0.3f;
/// The list is scrolled so that the current milestone stands this many columns from the start.
constexpr int kColumnsBeforeCurrent = 4;
/// Below this index the first columns already show the current one.
constexpr int kFirstScrolledIndex = 3;

EventBase* Current() {
    return Game::eventMgr->GetCurEvent();
}

/// The basic milestone at the event's index; none for an empty track.
const EventMileStoneData* CurrentMilestone(const EventBase& event) {
    // The index is checked against the track at both ends, so callers get null instead of a read
    // past the end.
    const int index = event.GetMileStoneIndex();
    const auto& track = event.EventMileStoneDatas();
    return index >= 0 && index < static_cast<int>(track.size()) ? &track[index] : nullptr;
}

void ShowProgress(const EventBase& event, ProgressBar& bar, Text& text) {
    const EventMileStoneData* milestone = CurrentMilestone(event);
    // Bar and text are reset, since the dialog may still hold the figures of an event shown
    // earlier.
    if (!milestone) {
        bar.SetValue(0);
        text.SetText("");
        return;
    }
    const BigDouble coin = event.MileStoneCoin();
    text.SetText(Tools::ToDisplayUnit(coin) + "/" + Tools::ToDisplayUnit(milestone->TargetCoin()));
    // Clamped because the coins can exceed the target: 50 of 200 gives 0.25, 300 of 200 gives 1.
    bar.SetValue(std::clamp((coin / milestone->TargetCoin()).ToDouble(), 0.0, 1.0));
}

std::string CountText(const RewardData& reward) {
    return "x" + Tools::ToDisplayUnit(reward.propNum);
}

}  // namespace

// A prize

void EventMilestoneRewardItem::Init(const RewardData& reward, int milestoneLevel, bool isAdv,
                                    std::string rowId) {
    // The fields are stored before RefreshStatus, which reads them. That call is virtual, so the
    // plain cell of the basic list gets its own look through this same Init.
    data = reward;
    level = milestoneLevel;
    isAdvTag = isAdv;
    id = std::move(rowId);
    textCount->SetText(CountText(reward));
    RefreshStatus();
}

void EventMilestoneRewardItem::RefreshStatus() {
    propItem->InitPropItem(static_cast<int>(data.propType), data.param);
    propItem->SetPropNum(data.propNum);
    const EventBase* event = Current();
    status = event->GetRewardStatus(level, isAdvTag, false);
    const bool isDue = status == RewardState::CanCollect;
    // Glow and pulse go together and mark a prize that can be collected now.
    propItem->SetLightShow(isDue);
    propItem->SetLightRotation(isDue);
    ShowState(isDue, status == RewardState::Collected);
}

void EventMilestoneRewardItem::ShowState(bool isPulsing, bool isTaken) {
    // Reads `status` and not a parameter, so callers must update that field first.
    lockGo->SetActive(status == RewardState::Locked);
    okGo->SetActive(isTaken);
    if (isPulsing) return scalePingPong->Play();
    // Cells are reused, so this one may still be pulsing for the prize it showed before; it is
    // stopped and put back to its resting state.
    scalePingPong->Pause();
    scalePingPong->Reset();
}

void EventMilestoneRewardItem::OnClaimClicked() {
    if (status != RewardState::CanCollect) return propItem->ShowPropInfoDialog();
    // When the event refuses the claim nothing flies and the cell keeps its look.
    if (!Current()->ClaimReward(level, isAdvTag)) return;
    propItem->ShowFlyEffect();
    RefreshStatus();
}

// Plays the flight without claiming, for the claim of everything at once, where the dialog makes
// the claim itself. Cells that are not due stay still.
void EventMilestoneRewardItem::ShowFlyEffect() {
    if (status != RewardState::CanCollect) return;
    propItem->ShowFlyEffect();
    RefreshStatus();
}

void EventMilestoneNormalRewardItem::UpdateItem(const EventMileStoneData& milestone) {
    Init(milestone.GetReward(), milestone.GetDataCfg().level, false, milestone.GetDataCfg().ID);
}

void EventMilestoneNormalRewardItem::RefreshStatus() {
    propItem->InitPropItem(static_cast<int>(data.propType), data.param);
    propItem->SetPropNum(data.propNum);
    status = Current()->GetRewardStatus(level, false, false);
    propItem->SetLightShow(false);
    propItem->SetLightRotation(false);
    // A collectable prize counts as reached here, so CanCollect and Collected both show the tick,
    // and the cell never pulses.
    ShowState(false, status == RewardState::CanCollect || status == RewardState::Collected);
}

void EventMilestoneNormalRewardItem::OnClaimClicked() {
    propItem->ShowPropInfoDialog();
}

// A column

void EventMilestoneRewardGroupItem::UpdateItem(int milestoneIndex) {
    index = milestoneIndex;
    // Levels count from 1 and indexes from 0: the column at index 0 is level 1.
    level = milestoneIndex + 1;
    ResetShow();
}

void EventMilestoneRewardGroupItem::ResetShow() {
    const EventBase& event = *Current();
    const auto& basic = event.EventMileStoneDatas();
    const auto& advanced = event.EventAdvMileStoneDatas();
    // Without a basic milestone at this index the cell is left as it was.
    if (index >= static_cast<int>(basic.size())) return;
    const int current = event.GetMileStoneLevel();
    const bool isShort = Game::user->Coin() <= basic[index].TargetCoin();
    maskGo->SetActive(level >= current && isShort);
    lockGroupGo->SetActive(level == current && isShort);
    textLevel->GetNode()->Parent()->SetActive(true);
    textLevel->SetText(std::to_string(level));
    normalRewardItem->Init(basic[index].GetReward(), level, false, basic[index].GetDataCfg().ID);
    // An advanced track may be shorter than the basic one: its missing prizes are not shown.
    const bool hasAdvanced = index < static_cast<int>(advanced.size());
    advCell->SetActive(hasAdvanced);
    if (hasAdvanced) {
        advRewardItem->Init(advanced[index].GetReward(), level, true,
                            advanced[index].GetDataCfg().ID);
    }
    // Levels up to the current one get the line, later ones the other background. At current level
    // 3, columns 1 to 3 have the line and column 4 does not.
    lineVGo->SetActive(current >= level);
    levelBgGo->SetActive(!lineVGo->IsActiveSelf());
    imgLineProgress->SetValue(event.GetProgressByIndex(index));
}

void EventMilestoneRewardGroupItem::ShowFlyEffect() {
    normalRewardItem->ShowFlyEffect();
    // With the advanced half hidden, its item was not initialised for this column and may still
    // hold the state of an earlier one, so it must not fly.
    if (advCell->IsActiveSelf()) advRewardItem->ShowFlyEffect();
}

void EventMilestoneRewardGroupItem::OnEnable() {
    Subscribe();
}

void EventMilestoneRewardGroupItem::OnDisable() {
    events.Clear();
    eventTag = false;
}

void EventMilestoneRewardGroupItem::Subscribe() {
    // Keeps a second call from adding the same handlers again. OnDisable resets the flag, so the
    // next enabling subscribes to whichever event is current then.
    if (eventTag) return;
    eventTag = true;
    EventBase& event = *Current();
    events.On(event, EventBase::Event::ClaimReward, this,
              &EventMilestoneRewardGroupItem::ResetShow);
    events.On(event, EventBase::Event::BuyAdvReward, this,
              &EventMilestoneRewardGroupItem::ResetShow);
}

// The dialog of both tracks

void EventMilestoneRewardDialog::OnCreate() {
    UIPage::OnCreate();
    // Filled once, with cells that carry no data: the background has nothing to update, it just
    // scrolls along.
    listAdapterBg->Fill<Node>(kBackgroundCells, [](Node&, int) {});
    listAdapter->onValueChanged.Set(this, [this] { FollowRewardList(); });
}

void EventMilestoneRewardDialog::Refresh() {
    UIPage::Refresh();
    eventBase = Data<Handle<EventBase>>();
    // Dropped before the check of the handle, so a page that closes for want of an event listens
    // to nothing.
    events.Clear();
    if (!eventBase) return ClosePage(this);
    EventBase& event = *eventBase;
    ShowProgress(event, *imgProgress, *textProgress);
    textLevel->SetText(std::to_string(event.GetMileStoneLevel()));
    textPrice->SetText("$" + GeneralText(event.GetPrice()));
    if (const Sprite* coin = event.GetCoinIconSprite()) coinIcon->SetSprite(coin);

    const int count = static_cast<int>(event.EventMileStoneDatas().size());
    // The cells get indexes and not milestones, because a column looks up both tracks by the same
    // index.
    listAdapter->Fill<EventMilestoneRewardGroupItem>(std::views::iota(0, count));
    const int index = event.GetMileStoneIndex();
    if (index >= kFirstScrolledIndex) {
        // The index is capped at the last column and the result at 0. With 20 milestones, index 3
        // gives 0, index 10 gives 6, and an index of 20 counts as 19 and gives 15.
        const int first = std::max(std::min(count - 1, index) - kColumnsBeforeCurrent, 0);
        listAdapter->ScrollIndexToStart(first, kScrollSeconds);
    }
    events.On(event, EventBase::Event::BuyAdvReward, this,
              &EventMilestoneRewardDialog::ResetShowBtn);
    events.On(event, EventBase::Event::ClaimReward, this,
              &EventMilestoneRewardDialog::ResetShowBtn);
    ResetShowBtn();
}

void EventMilestoneRewardDialog::Hide() {
    UIPage::Hide();
    events.Clear();
}

void EventMilestoneRewardDialog::ResetShowBtn() {
    if (!eventBase) return;
    buyTokenBtn->SetActive(!eventBase->GetDataVo().isBuyAdv);
    // One due prize on either track is enough to show the button.
    claimBtn->SetActive(!eventBase->GetCanClaimBasicMilestoneRewards().empty() ||
                        !eventBase->GetCanClaimAdvMilestoneRewards(false).empty());
}

/// The stripes behind the columns move with them.
void EventMilestoneRewardDialog::FollowRewardList() {
    listAdapterBg->ScrollTo(listAdapter->Offset());
}

void EventMilestoneRewardDialog::OnClickedBuyToken() {
    // Ownership is checked at the tap too, so a bought track is not offered again.
    if (eventBase && !eventBase->GetDataVo().isBuyAdv)
        ShowPage("EventMilestoneBuyDialog", eventBase);
}

void EventMilestoneRewardDialog::OnClickedClaimAll() {
    if (!eventBase) return;
    // The cells fly what they show as due, in the frame of the claim that then ticks them.
    for (EventMilestoneRewardGroupItem* cell :
         listAdapter->VisibleCells<EventMilestoneRewardGroupItem>()) {
        // Has to come before the claim: a cell redrawn as collected would return from
        // ShowFlyEffect without flying. Cells scrolled out of view take no part.
        cell->ShowFlyEffect();
    }
    eventBase->ClaimAllMilestoneRewards();
}

// The dialog of the basic track alone

void EventMilestoneNormalRewardDialog::OnCreate() {
    UIPage::OnCreate();
    // Remembers the position set in the layout, because Refresh moves the node to the origin for
    // an empty track and needs the way back.
    initObjKeyPointPos = objKeyPoint->AnchoredPosition();
}

void EventMilestoneNormalRewardDialog::Refresh() {
    UIPage::Refresh();
    const auto event = Data<Handle<EventBase>>();
    if (!event) return ClosePage(this);
    const bool isFinished = event->IsFinishedAllMileStone();
    objFinishedAll->SetActive(isFinished);
    objReward->SetActive(!isFinished);
    const auto& track = event->EventMileStoneDatas();
    listAdapter->Fill<EventMilestoneNormalRewardItem>(track);
    objKeyPointNone->SetActive(track.empty());
    objKeyPoint->SetAnchoredPosition(track.empty() ? Vec2{} : initObjKeyPointPos);

    ShowProgress(*event, *imgProgress, *textProgress);
    const EventMileStoneData* milestone = CurrentMilestone(*event);
    propItem->GetNode()->SetActive(milestone != nullptr);
    // Emptied before the early return, so that no count from an earlier event stays beside the
    // hidden prize.
    textPropCount->SetText("");
    if (!milestone) return;
    const RewardData& reward = milestone->GetReward();
    propItem->InitPropItem(static_cast<int>(reward.propType), reward.param);
    propItem->SetPropNum(reward.propNum);
    textPropCount->SetText(CountText(reward));
}

void EventMilestoneNormalRewardDialog::OnOkClicked() {
    ClosePage(this);
}

// Buying the advanced track

void EventMilestoneBuyDialog::Refresh() {
    UIPage::Refresh();
    eventBase = Data<Handle<EventBase>>();
    if (!eventBase) return ClosePage(this);
    RewardList now;
    RewardList later;
    // Splits the advanced prizes into the two lists, those paid on buying and those still ahead.
    eventBase->GetAdvLevelRewards(now, later);
    const auto fill = [](RewardItem& cell, const RewardData& prize) {
        // Set before UpdateItem, so that the prefix is in place when the cell builds its text.
        cell.preFix = "x";
        cell.UpdateItem(prize);
    };
    Layout::Fill<RewardItem>(*listAdapter1, now, fill);
    Layout::Fill<RewardItem>(*listAdapter2, later, fill);
    // With nothing to pay out at once, the whole section is hidden and not shown empty.
    nowGo->SetActive(!now.empty());
    textPrice->SetText("$ " + GeneralText(eventBase->GetPrice()));
    textValue->SetText("x" + std::to_string(eventBase->GetValue()));
    apiBtnBuy->SetActive(!eventBase->GetDataVo().isBuyAdv);
    bottomAdvGo->SetActive(eventBase->GetEndCountdown() > 0);
}

void EventMilestoneBuyDialog::OnBuyClicked() {
    if (!eventBase) return;
    // The purchase may finish after the page has gone, so the callback holds a handle, tests it,
    // and does not capture `this`.
    const Handle<UIPage> page(this);
    eventBase->PurchaseAdv([page] {
        if (page) ClosePage(page.Get());
    });
}
