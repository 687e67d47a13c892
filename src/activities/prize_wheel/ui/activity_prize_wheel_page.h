#pragma once

#include <functional>
#include <vector>

#include "activities/prize_wheel/activity_prize_wheel_mgr.h"
#include "engine/math/vec2.h"
#include "shell/model_base.h"
#include "ui/ui_page.h"

class ActivityPrizeWheelItem;
class Price;
class CardShowItem;
class Image;
class ProgressBar;

/// The wheel of twelve slots, the chosen grand prize beside it, the spin buttons and the bar that
/// counts to the next guaranteed grand prize. A spin is settled when its button is pressed; the
/// wheel then turns to show it.
class ActivityPrizeWheelPage : public UIPage {
public:
    static constexpr int rewardNums = 12;

    void OnCreate() override;
    void Refresh() override;
    void Hide() override;
    void Update() override;

    bool IsRuning() const { return isRuning; }
    ActivityPrizeWheelItem* GetItem(int index) const;

private:
    void RefreshRewardItems();
    void ResetBtnShow();
    void ResetProgress(bool isFull);
    void EventCountDown();
    void ResetLightShow();
    void ShowRewardAction();
    void EventChooseIndexChange();
    /// Turns the wheel `loopNum` whole turns on to slot `toIndex`, then calls back.
    void RotaryWheel(int toIndex, std::function<void()> callBack, int loopNum, float duration);
    void RotaryWheelMore(std::vector<int> indexs, std::function<void()> callBack);
    void FlyText(int count, Vec2 startPos);
    /// Answers the toast that tells why the wheel cannot spin now, or false when it can.
    bool IsBusy() const;
    /// One spin, paid in diamonds or with a ticket: settled at once, then shown on the wheel.
    void SpinOnce(ActivityPrizeWheelMgr::Payment payment);

    HANDLER(OnInfoClicked);
    HANDLER(OnChooseClicked);
    HANDLER(OnDiamondOneClicked);
    HANDLER(OnDiamondTenClicked);
    HANDLER(OnTickedOneClicked);
    HANDLER(OnCloseClicked);

    Bound<Node> pointGo{this, "pointGo"};
    Bound<Node> rewardGo{this, "rewardGo"};
    Bound<Text> textEndTime{this, "textEndTime"};
    Bound<Node> itemRootGo{this, "itemRootGo"};
    Bound<Node> wheelGo{this, "wheelGo"};
    Bound<Node> lightGo{this, "lightGo"};
    Bound<Node> lightCircleGo{this, "lightCircleGo"};
    Bound<Node> arrowSunkenGo{this, "arrowSunkenGo"};
    Bound<CardShowItem> cardShowItem{this, "cardShowItem"};
    Bound<ProgressBar> imgProgress{this, "imgProgress"};
    Bound<Text> textLimitDesc{this, "textLimitDesc"};
    Bound<Node> btnDiamondOneGo{this, "btnDiamondOneGo"};
    Bound<Node> btnDiamondTenGo{this, "btnDiamondTenGo"};
    Bound<Node> btnTicketOneGo{this, "btnTicketOneGo"};
    Bound<Price> textDiamondOne{this, "textDiamondOne"};
    Bound<Price> textDiamondTen{this, "textDiamondTen"};
    Bound<Text> textTicketOne{this, "textTicketOne"};
    Bound<Node> textOneDesc{this, "textOneDesc"};
    Bound<Node> textTenDesc{this, "textTenDesc"};
    Bound<Text> textCountFly{this, "textCountFly"};

    std::vector<ActivityPrizeWheelItem*> items;
    Subscriptions events;
    int angle = 0;
    bool isRuning = false;
    int luckyCount = 0;
    float lastAngle = 0;
    Vec2 initRewardGoPos;
};

/// The three captains offered as the grand prize, one to pick.
class ActivityPrizeWheelChooseDialog : public UIPage {
public:
    void OnCreate() override;
    void Refresh() override;

private:
    void ResetShowMask();

    HANDLER(OnValueChange, int);
    HANDLER(OnConfirmClicked);
    HANDLER(OnCloseClicked);

    Bound<ScaleButton> btnConfirm{this, "btnConfirm"};
    Bound<Node> cardsGo{this, "cardsGo"};

    std::vector<CardShowItem*> cardItems;
    std::vector<Node*> maskGos;
    int curSelectIndex = -1;
};

/// Every slot of the wheel with its chance.
class ActivityPrizeWheelDetailDialog : public UIPage {
public:
    void Refresh() override;

private:
    Bound<Node> detailItems{this, "detailItems"};
};
