#include "islands/ui/reward_slot.h"

#include "rewards/bag/bag_prop.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(RewardSlot);

void RewardSlot::Show(const RewardList& rewards) {
    SetActive(!rewards.empty());
    if (rewards.empty()) return;
    const RewardData& first = rewards.front();
    // PENDING(PropItem): show it in a PropItem
    icon->SetSprite(BagProp::Make(first.propType, first.propNum, first.param)->GetIconSprite());
    if (!icon->GetSprite()) icon->SetSprite(Theme::FindSprite("gift"));
    if (count) count->SetText("x" + Tools::ToDisplayUnit(first.propNum));
}

void RewardSlot::Fly(const RewardList& /*rewards*/) const {
    // PENDING(RewardFlyMgr): FlyReward(reward, GetNode()->WorldPosition()) for each
}
