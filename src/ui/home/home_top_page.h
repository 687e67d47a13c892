#pragma once

#include "shell/model_base.h"
#include "ui/effects/scale_effect.h"
#include "ui/ui_page.h"

class HomeTopBar;
class PropItem;
enum class PropType;

/// The top of the home screen: the player's portrait, purse and income, and the island's number
/// with the reward that waits at its end.
class HomeTopPage : public UIPage {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }

    /// Where a reward of this type flies to on this page, or null.
    Node* IconOf(PropType propType) const;
    /// Pulses the icon that a flying reward has just reached.
    void DoIconScaleEffect(PropType propType) const { iconEffects.DoIconScaleEffect(propType); }

    void ShowHeadGroup() { headGroupTf->SetActive(true); }
    void HideHeadGroup() { headGroupTf->SetActive(false); }

    /// The island's plate makes way for a panel that stands in its corner.
    void HideStage() { stageRewardBtn->SetActive(false); }
    void ShowStage() { stageRewardBtn->SetActive(true); }

private:
    HANDLER(OnAvatarClicked);
    HANDLER(OnStageRewardClicked);

    void ShowIncome();
    void EventStageChange();
    void EventTaskCompletedCountChange();

    Bound<Node> rtInfo{this, "rtInfo"};
    Bound<Node> headGroupTf{this, "headGroupTf"};
    Bound<HomeTopBar> topBar{this, "topBar"};
    Bound<Text> coinPreMin1{this, "coinPreMin1"};
    Bound<Node> stageRewardBtn{this, "stageRewardBtn"};
    Bound<Text> textStage{this, "textStage"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Node> cardGo{this, "cardReward"};
    Bound<Node> lightGo{this, "lightGo"};
    Bound<Node> passStageGo{this, "passStageGo"};
    IconScaleEffects iconEffects;
    Subscriptions subscriptions;
};
