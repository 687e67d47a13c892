#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/fields.h"
#include "net/proto/mail_types.h"
#include "rewards/reward_data.h"

/// One mail as the player sees it, and the saved form of a mail made on the device.
struct MailItemVo {
    RECORD(MailItemVo);
    /// The rewards that one mail holds, twice as many as the most that the game's own mails
    /// carry (the seven-day login's, each kind of reward of its days once).
    static constexpr size_t kMostRewards = 20;

    int64_t FIELD(id);  ///< 0 for every local mail.
    int64_t FIELD(time);
    int64_t FIELD(expiredTs);
    int FIELD(tplId);
    MailType FIELD(type);
    MailState FIELD(state);
    std::string FIELD(title);  ///< This and `content` are text keys in a local mail.
    std::string FIELD(content);
    bool FIELD(hasRewardToCollect);
    bool FIELD(canCollectReward);  ///< False while the mail waits for a newer version of the game.
    std::vector<RewardData> FIELD(rewards);
    int FIELD(versionCode);

    bool IsLocal() const { return type == MailType::LocalMail; }
    /// Whether there is an attachment that can be collected now.
    bool CanClaim() const {
        return hasRewardToCollect && canCollectReward &&
               (state == MailState::New || state == MailState::Read);
    }
};

using MailList = std::vector<std::shared_ptr<MailItemVo>>;

/// The mails that the game itself sent the player, oldest first. Server mails are never saved,
/// but the claims sent for them are, until their answer comes.
struct MailVo {
    RECORD(MailVo);
    MailList FIELD(localMails);
    /// The server may have marked these claimed although the game never heard its answer, as
    /// when the game died at that moment; a later load that finds one claimed pays it.
    std::vector<int64_t> FIELD(claimsSent);
};
