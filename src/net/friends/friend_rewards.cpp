/*
 * Defines the gift and invitation rewards that FriendsMgr pays into the player's bag.
 */
#include "shell/const_define.h"

#include "rewards/reward_data.h"

const RewardData ConstDefine::friendSendGift{PropType::SCardShard, 1.0};
const RewardData ConstDefine::InvateReward{PropType::PremiumRecruitTicket, 1.0};
const RewardData ConstDefine::InvateRewardTop3{PropType::SCardShard, 20.0};
