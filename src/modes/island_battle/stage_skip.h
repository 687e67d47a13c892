#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rewards/reward_data.h"

struct BattleData;

/// The run's one skip: the stages from the current one up to the target pass without a fight,
/// each paying its rewards and offering its treasures, and a challenge that one of them raises is
/// taken the same way at once. The treasure choices come between the steps, so the skip goes one
/// fight at a time.
class StageSkip {
public:
    /// Plans a skip of `stages`, what `GetSkipStage` allowed; nothing is spent yet.
    explicit StageSkip(int stages);

    /// Uses up the run's skip and counts its stages for the tasks, once their passing has been
    /// shown: a player who leaves during the show keeps the skip. False when the run's skip has
    /// gone meanwhile.
    bool Begin();

    /// The stages that are skipped, for the page to show passing.
    const std::vector<int>& Stages() const { return skipped; }
    /// Takes the next fight's rewards, and answers the treasures it offers; false at the end or
    /// before `Begin`.
    bool TakeNext(std::vector<int>& offer);
    /// After the fight's treasure has been chosen: a challenge, or the next stage.
    void Advance();

    /// What the skip gathered, merged by kind, in the order each kind first came.
    RewardList StageRewards() const { return Merged(rewards); }
    RewardList ChallengeRewards() const { return Merged(challengeRewards); }
    /// The titles of the fights passed, between full-width commas.
    const std::string& Titles() const { return titles; }
    /// What the collect button does at the end: grants everything the skip gathered as many
    /// times as it pays (`Ratio`), rum to the island and the rest straight into the bag, and
    /// saves. Once; false before the skip has begun and after it has been collected.
    bool Collect(bool isSlot);
    /// The times the skip pays: once, once more with the slot bonus, once more for super VIP.
    static int Ratio(bool isSlot);

private:
    static RewardList Merged(const RewardList& list);
    static void Grant(const RewardList& gathered, int ratio);

    std::vector<int> skipped;
    bool isBegun = false;
    bool isCollected = false;
    int left = 0;
    std::shared_ptr<BattleData> battle;
    bool isChallenge = false;
    RewardList rewards;
    RewardList challengeRewards;
    std::string titles;
};
