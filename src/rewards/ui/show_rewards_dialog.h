#pragma once

#include "rewards/reward_data.h"
#include "ui/ui_page.h"

/// Presents rewards that were just granted: a banner unfolds and they pop in one by one. Closing
/// it sends each to its counter. Its data is the `RewardList`.
class ShowRewardsDialog : public UIPage {
public:
    static ShowRewardsDialog* ShowRewards(const RewardList& datas, bool isMeger = true);

    void Refresh() override;

private:
    HANDLER(OnCloseClicked);

    void PopCellsIn();
    void OfferToClose();

    Bound<Node> bgTran{this, "bgTran"};
    Bound<Node> contentGo{this, "contentGo"};
    Bound<Node> btnConfirmGo{this, "btnConfirm"};

    RewardList rewards;
    bool isCanClose = false;
};
