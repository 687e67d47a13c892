#pragma once

#include <cstdint>

#include "base/fields.h"

/// Which invitation rewards have been paid. The friends themselves live on the server.
struct FriendVo {
    RECORD(FriendVo);
    bool FIELD(beInviteCollected);    ///< The reward for having been invited.
    int FIELD(inviteCollectedCount);  ///< How many of the invited players have been paid for.
    int64_t FIELD(inviteRewardDay);   ///< The UTC day of `invitesRewardedToday`.
    int FIELD(invitesRewardedToday);  ///< Invited players paid for on that day.
};
