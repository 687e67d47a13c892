#pragma once

#include "rewards/recruit/recruit.h"
#include "ui/ui_page.h"

/// A pool on the shop's shelf: its chest, its promise and its price, in chains until it opens.
/// A tap brings up the pool's draw dialog.
class RecruitItem : public Component {
public:
    void InitItem(std::shared_ptr<Recruit> shown);
    const std::shared_ptr<Recruit>& GetRecruit() const { return recruit; }

    void OnEnable() override;
    void OnDisable() override { events.Clear(); }

private:
    HANDLER(OnItemClicked);

    void Bind();
    void SetContentShow();
    void ShowFreeDraws();
    void SetRecruitTicketCount();
    void ResetLockStatus();
    void CheckPlayUnlockEffect();
    /// What the player is told instead of getting the dialog; empty when nothing is in the way.
    std::string Obstacle() const;
    std::string LockText() const;

    Bound<Node> contentGo{this, "poolContent"};
    Bound<Image> bgPorp{this, "poolPanel"};
    Bound<Image> imgIconPro{this, "poolChest"};
    Bound<Node> lightStarGo{this, "poolStars"};
    Bound<Image> starImg{this, "poolCaptain"};
    Bound<Node> contryGo{this, "poolFlags"};
    Bound<Node> typeGo{this, "poolTypes"};
    Bound<Text> textName{this, "poolName"};
    Bound<Text> textDesc{this, "poolDesc"};
    Bound<Node> accumGo{this, "poolScoreGo"};
    Bound<Text> textAccum{this, "poolScoreGo"};
    Bound<Node> timerGo{this, "poolTimer"};
    Bound<Text> textTime{this, "poolTimer"};
    Bound<Text> textCount{this, "poolCaption"};
    Bound<Node> objBuy{this, "poolCost"};
    Bound<Image> imgExpendIconProp{this, "poolCostIcon"};
    Bound<Text> textExpend{this, "poolCost"};
    Bound<Node> objFreeRoot{this, "poolFreeRoot"};
    Bound<Text> textFree{this, "poolFreeCount"};
    Bound<Node> objFree{this, "poolFreeDot"};
    Bound<Node> objVideo{this, "poolVideo"};
    Bound<Node> objLockGo{this, "poolLock"};
    Bound<Skeleton> ironChain{this, "poolChains"};
    Bound<Text> textUnlockLevel{this, "poolUnlockText"};

    std::shared_ptr<Recruit> recruit;
    Subscriptions events;
    bool isBreakingChains = false;
};
