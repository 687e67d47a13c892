#pragma once

#include "rewards/reward_data.h"
#include "shell/model_base.h"
#include "ui/ui_page.h"

class EventBase;
class Text;

/// The door of the peach fair, opened from its sign on the home screen. While the fair runs it
/// says what it is and what its two milestone tracks pay, and leads onto its island; once it is
/// over it shows what was reached, pays it out and lets the fair go.
class EventEntryDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;
    void TickPerSecond() override;

private:
    void OnAdvBuyed();
    void ShowRewards(Node& cells, const RewardList& rewards);
    void ClaimAllRewards();

    HANDLER(OnClaimClicked);
    HANDLER(OnClickedBuyToken);
    HANDLER(OnEntryClicked);

    Bound<Text> nameText{this, "nameText"};
    Bound<Text> desText{this, "desText"};
    Bound<Text> timerText{this, "timerText"};
    Bound<Node> normalRewards{this, "normalRewards"};
    Bound<Node> advRewards{this, "advRewards"};
    Bound<Node> buyBtnGo{this, "buyBtnGo"};
    Bound<Text> priceText{this, "buyBtnGo"};
    Bound<Node> enterBtnGo{this, "enterBtnGo"};
    Bound<Node> claimBtnGo{this, "claimBtnGo"};
    Bound<Node> noRewardGo{this, "noRewardGo"};
    Handle<EventBase> eventBase;
    Subscriptions events;
};
