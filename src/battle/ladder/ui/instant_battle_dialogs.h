#pragma once

#include "ui/ui_page.h"

class BattleRewardItem;
class Price;

/// Offers an instant battle at today's price.
class InstantBattleDialog : public UIPage {
public:
    void Refresh() override;
    void TickPerSecond() override { Refresh(); }

private:
    HANDLER(OnBattleClicked);

    Bound<Text> rumText{this, "rumText"};
    Bound<Node> timerGo{this, "timerGo"};
    Bound<Text> timerText{this, "timerText"};
    Bound<Node> sVipGo{this, "sVipGo"};
    Bound<Node> freeGo{this, "freeGo"};
    Bound<ScaleButton> diamonGoBtn{this, "diamonGoBtn"};
    Bound<Price> costDiamondText{this, "costDiamondText"};
};

/// The name of a stage that was fought unseen.
class InstantBattleResultItem : public Component {
public:
    void Init(const std::string& desc, bool isWin);

private:
    Bound<Text> textDesc{this, "textDesc"};
};

/// What an instant battle brought. Its data is the `InstantBattleResult`.
class InstantBattleRewardDialog : public UIPage {
public:
    /// The ladder's news of a higher rate, which this dialog hides. It is repeated at closing.
    static inline std::function<void()> OnShowUpgradeTip;

    void Refresh() override;

private:
    HANDLER(OnCloseClicked);

    Bound<Node> allRewards{this, "allRewards"};
    Bound<BattleRewardItem> hour2RumItem{this, "hour2RumItem"};
    Bound<Node> lootGroup{this, "lootGroup"};
    Bound<Node> battleRewardItems{this, "battleRewardItems"};
    Bound<Node> successGroup{this, "successGroup"};
    Bound<Node> tranSuccessResultStageItems{this, "tranSuccessResultStageItems"};
    Bound<Node> failGroup{this, "failGroup"};
    Bound<Node> failResultStageItems{this, "failResultStageItems"};
    bool hasWon = false;
};
