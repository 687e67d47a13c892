/*
 * Draws the first reward of a list, with its amount if the layout has a label for it, and uses
 * that icon as the starting point when a whole list flies off.
 */
#include "islands/ui/reward_slot.h"

#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(RewardSlot);

void RewardSlot::Show(const RewardList& rewards) {
    SetActive(!rewards.empty());
    // front() is undefined on an empty list.
    if (rewards.empty()) return;
    const RewardData& first = rewards.front();
    propItem->InitPropItem(first.propType, first.param)->SetPropNum(first.propNum);
    if (count) count->SetText("x" + Tools::ToDisplayUnit(first.propNum));
}

void RewardSlot::Fly(const RewardList& rewards) const {
    RewardFlyMgr::FlyRewards(rewards, *propItem->GetNode());
}
