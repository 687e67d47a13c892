#pragma once

#include "rewards/reward_data.h"
#include "ui/ui_page.h"

class PropItem;

/// Shows the first reward of a list, and hides itself when the list is empty.
class RewardSlot : public Component {
public:
    void Show(const RewardList& rewards);
    /// Sends the rewards flying from here to their counters.
    void Fly(const RewardList& rewards) const;

private:
    Bound<PropItem> propItem{this, "rewardIcon"};
    Bound<Text> count{this, "rewardCount", Binding::Optional};
};
