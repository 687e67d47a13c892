/*
 * Shows the trade orders as rows and keeps them in step with the manager. `TradeDialog` subscribes
 * to the manager's events and refills its list from `GetShowTrades`, while a `TradeItem` follows
 * the events of the one order it shows. A claim in a row goes through the order first and then
 * reaches the dialog by the static `claimRewardcallBack`, which is set in `Refresh` and cleared in
 * `Hide`.
 */
#include "world/trade/ui/trade_dialog.h"

#include "cards/ui/star_level_item.h"
#include "rewards/ui/prop_item.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/vip/vip_mgr.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/ui.h"
#include "world/trade/trade_mgr.h"

REGISTER_COMPONENT(TradeItem);
REGISTER_COMPONENT(TradeDialog);

// A row

void TradeItem::UpdateItem(const std::shared_ptr<Trade>& shown) {
    // A row can be given another order, so the old subscriptions go first; otherwise the former
    // order would keep redrawing it.
    Unbind();
    trade = shown;
    if (!trade) return;
    SetActive(true);
    objCountDown->SetActive(false);
    textDesc->SetText(trade->GetTitle());
    const RewardData reward = trade->GetRewardData();
    propItem->InitPropItem(reward.propType, reward.param)->SetPropNum(reward.propNum);
    textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
    starItems->SetStarLevel(trade->GetCellVo().star);
    // Dividing by a double keeps the fraction: 1800 seconds are 0.5 hours.
    const double hours = TradeMgr::GetDuration(trade->GetCellVo().quality) / 3600.0;
    textTime->SetText(Localization::Format("common_hour", Tools::ToDisplayUnit(hours)));
    // Both handlers run once by hand, since the events report later changes but not the present
    // state.
    EventTradeStatusChange();
    EventCountDowm();
    events.On(*trade, Trade::Event::TradeStatusChange, this, &TradeItem::EventTradeStatusChange);
    events.On(*trade, Trade::Event::CountDowm, this, &TradeItem::EventCountDowm);
    events.On(*trade, Trade::Event::CollectReward, this, &TradeItem::EventCollectReward);
}

void TradeItem::Unbind() {
    events.Clear();
    trade.reset();
}

// Hides the four parts first, so each case just turns on what it needs and a claimed order shows
// none of them.
void TradeItem::EventTradeStatusChange() {
    objTaskTime->SetActive(false);
    objCountDown->SetActive(false);
    scaleBtnClaim->SetActive(false);
    scaleBtnGoWork->SetActive(false);
    switch (trade->GetStatus()) {
        case TradeStatus::Free:
            scaleBtnGoWork->SetActive(true);
            objTaskTime->SetActive(true);
            break;
        case TradeStatus::Working:
            objCountDown->SetActive(true);
            scaleBtnClaim->SetActive(true);
            // The claim button is visible but grey while the crew is away.
            scaleBtnClaim->SetInteractableWithGray(false);
            break;
        case TradeStatus::Done:
            objCountDown->SetActive(true);
            scaleBtnClaim->SetActive(true);
            scaleBtnClaim->SetInteractableWithGray(true);
            imgProgress->SetText("");
            break;
        case TradeStatus::Claimed: break;
    }
}

void TradeItem::EventCountDowm() {
    const bool isDone = trade->GetStatus() == TradeStatus::Done;
    // A countdown that has slipped below zero shows as zero until the status changes.
    imgProgress->SetText(isDone ? "" : Tools::FormatTime(std::max<int64_t>(trade->CountDonw(), 0)));
    imgProgress->SetValue(isDone ? 1 : std::clamp(trade->GetProgress(), 0.0f, 1.0f));
}

void TradeItem::EventCollectReward() {
    propItem->ShowFlyEffect();
}

void TradeItem::OnGoWorkClicked() {
    if (trade) UIPage::ShowPage("TradeDispatchDialog", trade);
}

void TradeItem::OnClaimClicked() {
    if (!trade) return;
    // Claiming can refresh the list and rebind this row, which resets `trade`; the local pointer
    // keeps the order alive through the call.
    const std::shared_ptr<Trade> claimed = trade;
    if (claimed->ClaimReward() && claimRewardcallBack) claimRewardcallBack(*this);
}

// The dialog

void TradeDialog::Refresh() {
    TradeMgr& trade = *Game::tradeMgr;
    // `Refresh` may run more than once, and without this the handlers would be subscribed twice.
    events.Clear();
    events.On(trade, TradeMgr::Event::RefreshCounDown, this, &TradeDialog::EventRefreshCounDown);
    events.On(trade, TradeMgr::Event::DataRefresh, this, &TradeDialog::EventDataRefresh);
    events.On(trade, TradeMgr::Event::ClaimRewardChange, this,
              &TradeDialog::EventClaimRewardChange);
    events.On(trade, TradeMgr::Event::TradeDispatch, this, &TradeDialog::EventTradeDispatch);
    events.On(Game::vipMgr->GetVip(), Vip::Event::VipStatusChange, this,
              &TradeDialog::EventVipStatusChange);
    textRemainCount->SetText(std::to_string(trade.GetRemainExtraCount()));
    // One callback serves all rows and captures this dialog, so `Hide` must clear it before the
    // dialog can go away.
    TradeItem::claimRewardcallBack = [this](TradeItem& item) { ClaimRewardCallBack(item); };
    objAddExtra->SetActive(Game::user->Stage() >= TradeMgr::AddMoreUnLockLevel);
    EventClaimRewardChange();
    InitItems();
}

void TradeDialog::Hide() {
    events.Clear();
    TradeItem::claimRewardcallBack = nullptr;
    UIPage::Hide();
    // Comes after `events.Clear`, so the change it emits doesn't redraw the hidden dialog.
    Game::tradeMgr->NewDataStatusChange();
}

void TradeDialog::InitItems() {
    tradeList->Fill<TradeItem>(Game::tradeMgr->GetShowTrades());
    EventRefreshCounDown();
}

void TradeDialog::EventRefreshCounDown() {
    textTime->SetText(Tools::FormatTime(std::max<int64_t>(Game::tradeMgr->RefreshCounDown(), 0)));
}

void TradeDialog::EventDataRefresh() {
    textRemainCount->SetText(std::to_string(Game::tradeMgr->GetRemainExtraCount()));
    InitItems();
    SetQuickDispatchStatus();
}

void TradeDialog::EventClaimRewardChange() {
    objBtnClaimAll->SetInteractableWithGray(Game::tradeMgr->IsCanClaimReward());
    SetQuickDispatchStatus();
}

void TradeDialog::SetQuickDispatchStatus() {
    // Without VIP the button stays active, so that a click can show the tip that explains it.
    if (!Game::user->IsVip()) return btnQuickDispatch->SetInteractableWithGray(true);
    TradeMgr& trade = *Game::tradeMgr;
    // Whether the button is active is found by really choosing crews, so this also replaces the
    // picks held by the orders, unless the dispatch dialog is open.
    trade.QuickDispatchSelectCards();
    btnQuickDispatch->SetInteractableWithGray(!trade.GetQuickDispatchTrades().empty());
}

void TradeDialog::ClaimRewardCallBack(TradeItem&) {
    EventDataRefresh();
    // The emitted event comes back to `EventClaimRewardChange`, which updates the button for
    // claiming everything.
    Game::tradeMgr->ClaimRewardChange();
}

void TradeDialog::OnClaimAllClicked() {
    Game::tradeMgr->ClaimAllReward();
}

void TradeDialog::OnQuickDispatchClicked() {
    if (!Game::user->IsVip()) return TipMgr::Show(Localization::Get("TradeDialog_tip3"));
    TradeMgr& trade = *Game::tradeMgr;
    // Chooses again, since captains or orders may have changed since the button was last updated;
    // the confirmation then reads this fresh list.
    trade.QuickDispatchSelectCards();
    if (!trade.GetQuickDispatchTrades().empty()) UIPage::ShowPage("TradeQuickDispatchDialog");
}

void TradeDialog::OnAddExtraClicked() {
    // Spares the player a dialog that could sell nothing; `BuyExtraTrade` checks the count again
    // for itself.
    if (Game::tradeMgr->GetRemainExtraCount() < 1) {
        return TipMgr::Show(Localization::Get("TradeDialog_tip2"));
    }
    UIPage::ShowPage("TradeAddExtraDialog");
}

void TradeDialog::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("TradeDialog_title"),
                            Localization::Get("TradeDialog_detail"));
}
