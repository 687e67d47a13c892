#pragma once

#include "rewards/reward_data.h"
#include "ui/ui_page.h"

/// Asks whether to go on with something that yields the rewards shown. It grants nothing.
class ConfirmRewardDialog : public UIPage {
public:
    using Answer = std::function<void(bool)>;

    static void Show(const std::string& tipText, const RewardList& rewards, Answer actionCb);
    static void ShowOnlyOkBtn(const std::string& tipText, const RewardList& rewards,
                              Answer actionCb);
    /// Sends the rewards that were last shown to their counters.
    static void ShowFlyEffect();

private:
    HANDLER(OnConfirmClicked);
    HANDLER(OnCloseClicked);

    void CloseWith(bool isConfirmed);

    Bound<Text> tipText{this, "tipText"};
    Bound<RecyclingList> listAdapter{this, "rewardList"};
    Bound<Node> cancelBtn{this, "cancelBtn"};

    Answer actionCb;
};
