/*
 * Fills the entry dialog from the event it was opened with and carries out its buttons. Refresh
 * does all the drawing and runs again after the advanced track is bought, so it rebuilds its
 * subscriptions each time. Claiming passes through ClaimAllRewards, directly when the track is
 * owned or after a confirmation when it is not. The event is held by a handle, which is tested
 * before each use.
 */
#include "events/ui/event_entry_dialog.h"

#include "base/strings.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "rewards/reward_manager.h"
#include "rewards/ui/reward_item.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/ui.h"

REGISTER_COMPONENT(EventEntryDialog);

void EventEntryDialog::Refresh() {
    eventBase = Data<Handle<EventBase>>();
    // Cleared before subscribing again, or every further Refresh would add another OnAdvBuyed
    // call.
    events.Clear();
    if (!eventBase) return ClosePage(this);
    EventBase& event = *eventBase;
    events.On(event, EventBase::Event::BuyAdvReward, this, &EventEntryDialog::OnAdvBuyed);

    const bool isEnded = event.IsEnded();
    nameText->SetText(isEnded ? Localization::Get("event_reward_title") : event.GetName());
    desText->SetText(Join(event.GetDes(), "\n"));
    buyBtnGo->SetActive(!event.IsTokenActive() && event.HasAdvMileStoneDatas());
    priceText->SetText(IAPMgr::PriceText(event.GetProductId(), event.GetPrice()));
    // Called by hand so that the timer is right at once and not a second later.
    TickPerSecond();

    RewardList basic;
    RewardList advanced;
    // After the end the cells show what the event still has to give; while it runs they show every
    // milestone, reached or not.
    if (isEnded) {
        basic = event.GetCanClaimBasicMilestoneRewards();
        advanced = event.GetBuyAdvImmediatelyRewards();
    } else {
        for (const auto& milestone : event.EventMileStoneDatas())
            basic.push_back(milestone.GetReward());
        for (const auto& milestone : event.EventAdvMileStoneDatas()) {
            advanced.push_back(milestone.GetReward());
        }
        basic = RewardManager::MegerRewards(basic);
        advanced = RewardManager::MegerRewards(advanced);
    }
    ShowRewards(*normalRewards, basic);
    ShowRewards(*advRewards, advanced);
    // Judged by the basic track alone.
    noRewardGo->SetActive(isEnded && basic.empty());
    enterBtnGo->SetActive(!isEnded);
    claimBtnGo->SetActive(isEnded);
}

void EventEntryDialog::ShowRewards(Node& cells, const RewardList& rewards) {
    Layout::Fill<RewardItem>(cells, rewards);
}

void EventEntryDialog::Hide() {
    events.Clear();
    UIPage::Hide();
}

void EventEntryDialog::TickPerSecond() {
    if (!eventBase) return;
    const int64_t countdown = eventBase->GetEndCountdown();
    // Below one second the closing text replaces the time, so no zero or negative countdown is
    // shown.
    timerText->SetText(countdown < 1 ? Localization::Get("common_activity_end")
                                     : Tools::FormatTime(countdown, false));
}

void EventEntryDialog::OnAdvBuyed() {
    buyBtnGo->SetActive(false);
    if (eventBase) Refresh();
}

void EventEntryDialog::OnClaimClicked() {
    if (!eventBase) return;
    if (eventBase->IsTokenActive()) return ClaimAllRewards();
    // Without the purchase, the advanced track pays nothing: the player is warned first.
    ConfirmDialog::Show(Localization::Get("event_last_remind"), [this](bool isYes) {
        if (isYes) ClaimAllRewards();
    });
}

void EventEntryDialog::ClaimAllRewards() {
    // Tested again, as the confirmation may be answered long after the click.
    if (!eventBase) return;
    const auto fly = [](Node& cells) {
        for (const RewardItem* cell : cells.GetAllInChildren<RewardItem>()) {
            // Cells that are switched off are passed over, so nothing flies from an empty place.
            if (cell->GetNode()->IsActiveSelf()) cell->ShowFlyEffect();
        }
    };
    fly(*normalRewards);
    // The advanced track's prizes are paid, and so seen to fly, only once it is bought.
    if (eventBase->IsTokenActive()) fly(*advRewards);
    // Paid from the tracks themselves, so nothing is lost to the number of cells.
    eventBase->ClaimEndRewards();
    // Closed last, since the flights start from this page's cells.
    ClosePage(this);
}

void EventEntryDialog::OnClickedBuyToken() {
    if (!eventBase || eventBase->IsTokenActive()) return;
    ShowPage("EventMilestoneBuyDialog", eventBase);
}

void EventEntryDialog::OnEntryClicked() {
    if (!eventBase) return;
    // The id is copied first, so nothing of the page is needed once it has closed.
    const std::string id = eventBase->GetId();
    ClosePage(this);
    Game::eventMgr->GotoEvent(id);
}
