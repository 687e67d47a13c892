#pragma once

#include <functional>
#include <memory>

#include "shell/model_base.h"
#include "ui/ui_page.h"

class PropItem;
class ProgressBar;
class RecyclingList;
class ScaleButton;
class StarLevelItem;
class Trade;

/// One order of the trade dialog: its reward, stars and run time, and the way to send a crew or
/// to claim what the crew brought back. It follows its order's own events.
class TradeItem : public Component {
public:
    void UpdateItem(const std::shared_ptr<Trade>& shown);
    void OnDisable() override { Unbind(); }
    void OnDestroy() override { Unbind(); }

    /// Told after a row has claimed its order; set by the dialog.
    static inline std::function<void(TradeItem&)> claimRewardcallBack;

private:
    HANDLER(OnGoWorkClicked);
    HANDLER(OnClaimClicked);
    void Unbind();
    void EventTradeStatusChange();
    void EventCountDowm();
    void EventCollectReward();

    Bound<PropItem> propItem{this, "propItem"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<Node> objCountDown{this, "objCountDown"};
    Bound<ProgressBar> imgProgress{this, "imgProgress"};
    Bound<Node> objTaskTime{this, "objTaskTime"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Node> scaleBtnGoWork{this, "scaleBtnGoWork"};
    Bound<ScaleButton> scaleBtnClaim{this, "scaleBtnClaim"};
    Bound<StarLevelItem> starItems{this, "starItems"};
    std::shared_ptr<Trade> trade;
    Subscriptions events;
};

/// The trade routes: the day's orders, the time to the next day's, the extra orders left, and
/// claiming all at once or, for a VIP, sending every crew that can be found.
class TradeDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnClaimAllClicked);
    HANDLER(OnQuickDispatchClicked);
    HANDLER(OnAddExtraClicked);
    HANDLER(OnInfoClicked);
    void InitItems();
    void EventRefreshCounDown();
    void EventDataRefresh();
    void EventClaimRewardChange();
    // A crew sent, or the VIP bought or run out: what a quick dispatch could send has changed.
    void EventTradeDispatch() { SetQuickDispatchStatus(); }
    void EventVipStatusChange() { SetQuickDispatchStatus(); }
    void SetQuickDispatchStatus();
    void ClaimRewardCallBack(TradeItem& item);

    Bound<Text> textTime{this, "textTime"};
    Bound<Text> textRemainCount{this, "textRemainCount"};
    Bound<ScaleButton> objBtnClaimAll{this, "objBtnClaimAll"};
    Bound<ScaleButton> btnQuickDispatch{this, "btnQuickDispatch"};
    Bound<RecyclingList> tradeList{this, "tradeList"};
    Bound<Node> objAddExtra{this, "objAddExtra"};
    Subscriptions events;
};
