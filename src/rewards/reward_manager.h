#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/model_base.h"

struct CardCfg;

/// Turns table rows into rewards, and is the one door through which all of them are paid.
/// It shows nothing: flights and dialogs are up to whoever pays.
/// A faulty entry in a table is logged and skipped.
class RewardManager : public ModelBase {
public:
    /// `isAutoOpenBoxPropRandom`: a box gives its contents now, instead of going to the bag.
    RewardList ParseReward(int rewardId, bool isAutoOpenBoxPropRandom = true) const;
    /// Three parallel lists; `param` may be shorter.
    RewardList ParseReward(const std::vector<int>& propId, const std::vector<std::string>& num,
                           const std::vector<int>& param,
                           bool isAutoOpenBoxPropRandom = true) const;
    /// An opened box gives only its first reward, `num` times over.
    std::optional<RewardData> ParseSingleReward(int propId, const std::string& num, int param,
                                                bool isAutoOpenBoxPropRandom = true) const;

    /// Seconds of production become coins or rum at today's rate; other amounts stay.
    double CalcRewardPropNum(int propType, double propNum) const;
    /// The seconds of production that an hour prop is worth; 1 for any other.
    static int GetHourRewardMultiple(PropType type);
    /// The card of an id, or a random one among those that a filter code allows.
    static const CardCfg* GetCardCfg(int id);
    /// The recruitable cards that a filter code allows, in table order.
    static std::vector<const CardCfg*> CardsMatching(int filterCode);

    /// What `num` boxes hold: for each, one draw from each of its groups.
    RewardList GetBoxPropRandomReward(int id, int num) const;
    /// The reward that a box promises on its lid.
    std::optional<RewardData> GetBoxPropFirstReward(int id) const;

    /// Adds up rewards of one type and parameter. The first of each kind in `datas` takes the sum
    /// too, so a list that is still to be granted goes to `Merged` instead.
    static RewardList MegerRewards(RewardList& datas);
    static RewardList Merged(RewardList datas) { return MegerRewards(datas); }

    /// `from` names the origin for analytics.
    void ApplyReward(const RewardData& reward, const std::string& from);
    void ApplyReward(const RewardList& rewards, const std::string& from);
};
