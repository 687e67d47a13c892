#include "drive/gallery.h"
#include "rewards/ui/confirm_reward_dialog.h"
#include "rewards/ui/show_rewards_dialog.h"

namespace {

RewardList SomeLoot() {
    using enum PropType;
    return {{Coin, 12500},       {Diamond, 60},         {Rum4Hour, 2},  {PremiumRecruitTicket, 3},
            {CardShard, 10, 55}, {UKCardShard, 5},      {Card, 1, 30},  {Equip, 1, 401},
            {Coin12Hour, 1},     {BoxRandomProp, 1, 2}, {EquipExp, 300}};
}

}  // namespace

GALLERY_PAGE(ShowRewardsDialog) {
    ShowRewardsDialog::ShowRewards(SomeLoot());
    Player::Wait(3);
}
GALLERY_PAGE(ConfirmRewardDialog) {
    ConfirmRewardDialog::Show("Trade the spare cargo for these?", SomeLoot(), [](bool) {});
}
